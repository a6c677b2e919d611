#pragma once

#include <memory>
#include <string>

#include "engine/scene/Component.h"
#include "sdk/navigation/ContentParams.h"

/// Base of every screen. A screen lives for the whole run on an object of its own, which is active while it is open.
class ContentBase : public Component {
public:
    const std::string& ContentType() const { return _contentType; }
    /// Of the last open; null before the first.
    const std::shared_ptr<ContentParams>& Params() const { return _params; }
    /// The same as a derived record, or null if it is none.
    template <class T>
    std::shared_ptr<T> ParamsAs() const {
        return std::dynamic_pointer_cast<T>(_params);
    }

    /// The screen's result, reported when it closes. It is not reset between opens.
    bool IsSuccess() const { return _isSuccess; }
    void SetIsSuccess(bool success) { _isSuccess = success; }

    void Initialize(std::shared_ptr<ContentParams> params);
    virtual void UpdateContent(const std::shared_ptr<ContentParams>& params) { Initialize(params); }
    bool UpdateView(const std::shared_ptr<ContentParams>& params);

    /// Hides the screen. It counts as closed once OnClosed has been called.
    virtual void Close();
    /// Closes and reports it within this call.
    virtual void CloseAtOnce();
    /// Drops the close callback of the current open.
    void CleanCloseCallback() { _closeCallback = nullptr; }

    void OnOpening() { Opening.Raise(); }
    virtual void OnOpened();
    virtual void OnClosed();

    Event<> Opening;
    Event<> Opened;
    Event<> Closing;
    Event<bool> Closed;

protected:
    /// Takes the parameters and activates the object, which wakes its components the first time.
    void Open(std::shared_ptr<ContentParams> params);
    void InternalActivateContent();

private:
    std::shared_ptr<ContentParams> _params;
    std::string _contentType;
    Action _openCallback;
    ContentParams::CloseAction _closeCallback;
    bool _isSuccess = false;
};
