#include "sdk/navigation/ContentBase.h"

#include "engine/scene/GameObject.h"

void ContentBase::Initialize(std::shared_ptr<ContentParams> params) {
    _params = std::move(params);
    _contentType = _params->ContentType;
    _openCallback = _params->OpenCallback();
    _closeCallback = _params->CloseCallback();
}

bool ContentBase::UpdateView(const std::shared_ptr<ContentParams>& params) {
    UpdateContent(params);
    return true;
}

void ContentBase::Open(std::shared_ptr<ContentParams> params) {
    Initialize(std::move(params));
    InternalActivateContent();
}

void ContentBase::InternalActivateContent() {
    GetObject().SetActive(true);
    OnOpening();
}

void ContentBase::Close() {
    Closing.Raise();
    GetObject().SetActive(false);
}

void ContentBase::CloseAtOnce() {
    Close();
    OnClosed();
}

// A listener may open the screen anew, so both reports hold on to the callback of the open that they are about.

void ContentBase::OnOpened() {
    const Action callback = _openCallback;
    Opened.Raise();
    if (callback) callback();
}

void ContentBase::OnClosed() {
    const auto callback = _closeCallback;
    const bool success = _isSuccess;
    Closed.Raise(success);
    if (callback) callback(success);
}
