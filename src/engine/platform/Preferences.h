#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <variant>

/// The key-value store that holds the save. This class keeps it in memory; a subclass makes it last.
/// A key that is missing, or holds a value of another kind, reads as the fallback.
class Preferences {
public:
    using Value = std::variant<std::int64_t, double, std::string>;
    using Values = std::map<std::string, Value, std::less<>>;

    virtual ~Preferences() = default;

    /// The current run's store.
    static Preferences& Current();

    bool Has(std::string_view key) const { return _values.contains(key); }
    int GetInt(std::string_view key, int fallback = 0) const;
    std::int64_t GetLong(std::string_view key, std::int64_t fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0) const;
    bool GetBool(std::string_view key, bool fallback = false) const { return GetLong(key, fallback) != 0; }
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;

    void SetInt(std::string_view key, int value) { Set(key, std::int64_t{value}); }
    void SetLong(std::string_view key, std::int64_t value) { Set(key, value); }
    void SetFloat(std::string_view key, float value) { Set(key, double{value}); }
    void SetBool(std::string_view key, bool value) { SetInt(key, value); }
    void SetString(std::string_view key, std::string value) { Set(key, std::move(value)); }

    void Delete(std::string_view key);
    /// Deletes everything, and from then on takes nothing new: the game is to quit and start afresh.
    void Wipe();
    const Values& All() const { return _values; }
    /// Roughly what the values take in memory: their keys and texts, and an allowance for each entry.
    std::size_t StoredBytes() const { return _storedBytes; }

    /// Makes all changes durable as one, and tells whether they now are. The runtime calls it once a frame, or once
    /// a second while it fails; what fails stays pending, to be tried again with whatever has changed since.
    bool Commit();
    /// Takes back every change since the last commit that passed, so that the store holds in memory what it holds on
    /// disk. Nothing is left waiting, and the store is not failing.
    void Revert();
    /// The last commit failed, and changes are waiting that the store does not hold yet.
    bool IsFailing() const { return _isFailing; }
    /// How many changes have been made: the count just after a change stands for it.
    std::uint64_t Changes() const { return _changes; }
    /// Whether a commit has made this change durable, with every change before it.
    bool Keeps(std::uint64_t change) const { return change <= _keptChanges; }
    /// Where a damaged save was moved when this store was opened, so that the game could start afresh; empty when the
    /// save was sound.
    virtual std::filesystem::path SetAsideCopy() const { return {}; }

protected:
    /// Starts from what was stored, with nothing waiting.
    void Load(Values values);
    /// Writes these keys as All() has them, deleting those it lacks: all of them, or none and false.
    virtual bool Write(const std::set<std::string>& /*changedKeys*/) { return true; }

private:
    template <class T>
    const T* Find(std::string_view key) const;
    void Set(std::string_view key, Value value);
    static std::size_t SizeOf(std::string_view key, const Value& value);

    Values _values;
    std::size_t _storedBytes = 0;
    /// The keys changed since the last commit that passed, with what each held then: nothing when it was absent.
    std::map<std::string, std::optional<Value>, std::less<>> _keptValues;
    bool _wiped = false;
    bool _isFailing = false;
    std::uint64_t _changes = 0;
    std::uint64_t _keptChanges = 0;
};
