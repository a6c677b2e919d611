#pragma once

#include <concepts>
#include <memory>

#include "engine/core/Json.h"
#include "game/stats/IObservableModel.h"
#include "game/stats/JsonStat.h"

/// A statistic that holds one observable model, stored as the JSON object of its fields.
template <std::derived_from<IObservableModel> T>
class ObjectStat : public JsonStat {
public:
    explicit ObjectStat(const std::string& json = {}) { Reconstruct(json); }

    const std::shared_ptr<T>& ObjectModel() const { return _objectModel; }
    T& Get() { return *_objectModel; }

    using JsonStat::Set;
    /// Holds this model from now on, and tells whether it is another one.
    bool Set(std::shared_ptr<T> model) {
        if (model == _objectModel) return false;
        Hold(std::move(model));
        OnValueChanged();
        return true;
    }

    const std::type_info& GetStatType() const override { return typeid(IObservableModel); }

private:
    Json Serialize() const override { return *_objectModel; }

    void Deserialize(const Json& record, Source) override {
        Hold(record.empty() ? std::make_shared<T>() : std::make_shared<T>(record.get<T>()));
    }

    void Hold(std::shared_ptr<T> model) {
        if (_objectModel) _objectModel->PropertyChanged.UnsubscribeAll(this);
        _objectModel = model ? std::move(model) : std::make_shared<T>();
        _objectModel->PropertyChanged.Subscribe(this, &ObjectStat::OnValueChanged);
    }

    std::shared_ptr<T> _objectModel;
};
