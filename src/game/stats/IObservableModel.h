#pragma once

#include <memory>

#include "engine/core/Event.h"

/// A record that tells when one of its properties changes. Collections hold such records by shared pointer.
class IObservableModel {
public:
    Event<> PropertyChanged;

protected:
    ~IObservableModel() = default;
};

/// What the observable collections share: the change event, which also passes on changes inside their items.
class ObservableCollection : public Tracked {
public:
    Event<> Changed;

protected:
    template <class Item>
    void Watch(const Item& item) {
        if (IObservableModel* model = AsModel(item))
            model->PropertyChanged.Subscribe(this, &ObservableCollection::Notify);
    }

    template <class Item>
    void Unwatch(const Item& item) {
        if (IObservableModel* model = AsModel(item)) {
            model->PropertyChanged.Unsubscribe(this, &ObservableCollection::Notify);
        }
    }

    void Notify() { Changed.Raise(); }

private:
    template <class Item>
    static IObservableModel* AsModel([[maybe_unused]] const Item& item) {
        if constexpr (std::is_convertible_v<Item, std::shared_ptr<IObservableModel>>) return item.get();
        return nullptr;
    }
};
