#pragma once

#include <string>
#include <typeinfo>

#include "sdk/navigation/ContentBase.h"
#include "sdk/runtime/SerializableDictionary.h"

/// Base of the three screen managers: knows its screens by content type and keeps track of the one that is open.
class ContentManagerBase : public Component {
public:
    using ContentDefinitionDictionary = SerializableDictionary<std::string, Ref<ContentBase>>;
    /// With the content type.
    using ContentEvent = Event<const std::string&>;

    static constexpr char kDefaultVariation[] = "Default";

    /// A content type that is taken keeps its view.
    void AddDefinition(const std::string& contentType, Ref<ContentBase> view,
                       const std::string& variation = kDefaultVariation);
    const ContentDefinitionDictionary& Definitions() const { return _variations.At(kDefaultVariation); }
    /// The view of exactly this class. Throws if there is none.
    template <class T>
    T& GetDefinition() const {
        return static_cast<T&>(DefinitionOf(typeid(T)));
    }

    const Ref<ContentBase>& ActiveView() const { return _activeView; }
    const std::shared_ptr<ContentParams>& ActiveParams() const { return _activeParams; }
    /// Empty while nothing is open.
    std::string ActiveContentType() const;
    bool CompareActiveContentType(const std::string& contentType) const;

    /// Hands new parameters to the open view, if it has their content type.
    void UpdateContent(const std::string& contentType);
    virtual void UpdateContent(const std::shared_ptr<ContentParams>& params);

    virtual void Close();
    /// At once when nothing is open, else one physics step after the open view has closed.
    /// Of several actions that wait for the same close, the last one runs.
    void CloseAndDo(Owner owner, Action action);

    /// Raised by every manager.
    static ContentEvent& ActiveContentTypeChanged();

    ContentEvent Opening;  ///< Before the active view changes.
    ContentEvent ActiveViewChanged;
    ContentEvent Opened;
    ContentEvent Closing;
    ContentEvent Closed;  ///< After the active view is cleared.

protected:
    void Start() override;

    /// Makes the view of these parameters the active one without showing it. Empty if there is no such view.
    virtual Ref<ContentBase> Initialize(const std::shared_ptr<ContentParams>& params);
    virtual void ContentOpened();
    virtual void ContentClosed(bool success);

    /// Throws for an unknown content type. The kind is for the message: "a panel".
    const Ref<ContentBase>& RequireDefinition(const std::string& contentType, const char* kind) const;

private:
    ContentBase& DefinitionOf(const std::type_info& viewClass) const;
    void StopListeningTo(ContentBase& view);
    void OnPreviousContentClosed();

    SerializableDictionary<std::string, ContentDefinitionDictionary> _variations{{kDefaultVariation, {}}};
    Ref<ContentBase> _activeView;
    std::shared_ptr<ContentParams> _activeParams;
    Action _doAfterCloseAction;
};
