#pragma once

class PropData;

/// Holds a prop's definition, for code that deals in items rather than in scene objects.
class BaseItem {
public:
    explicit BaseItem(const PropData& data) : _data(&data) {}

    const PropData& Data() const { return *_data; }

private:
    const PropData* _data;
};

class CoinItem : public BaseItem {
public:
    using BaseItem::BaseItem;
};

class RewardedItem : public BaseItem {
public:
    using BaseItem::BaseItem;
};
