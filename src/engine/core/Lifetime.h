#pragma once

#include <cstddef>
#include <utility>

/// Tells whether one Tracked object is still there. It may outlive the object, and the run.
class Lifetime {
public:
    Lifetime() = default;
    Lifetime(const Lifetime& other) : _record(other._record) {
        if (_record) ++_record->holders;
    }
    Lifetime(Lifetime&& other) noexcept : _record(std::exchange(other._record, nullptr)) {}
    Lifetime& operator=(Lifetime other) noexcept {
        std::swap(_record, other._record);
        return *this;
    }
    ~Lifetime() {
        if (_record) Release();
    }

    bool IsAlive() const { return _record && _record->alive; }
    bool operator==(const Lifetime&) const = default;

private:
    friend class Tracked;

    struct Record {
        int holders = 1;
        bool alive = true;
    };

    void Release();

    Record* _record = nullptr;
};

/// Base of whatever a Ref can point at and whatever can own a callback. A copy is a new object.
class Tracked {
public:
    const Lifetime& GetLifetime() const;

protected:
    Tracked() = default;
    Tracked(const Tracked&) {}
    Tracked& operator=(const Tracked&) { return *this; }
    ~Tracked() {
        if (_lifetime._record) _lifetime._record->alive = false;
    }

    /// Makes the object read as gone before its memory is.
    void EndLifetime() { GetLifetime()._record->alive = false; }

private:
    mutable Lifetime _lifetime;  ///< Made on first use.
};

/// Whom a subscription, delay, tween or request belongs to: it lapses with them. Pass `this`, or Owner::Run() for a
/// callback that holds nothing which could go before the run ends.
class Owner {
public:
    Owner(const Tracked* owner) : _lifetime(owner ? owner->GetLifetime() : Lifetime()) {}
    Owner(const Tracked& owner) : Owner(&owner) {}
    explicit Owner(Lifetime lifetime) : _lifetime(std::move(lifetime)) {}
    Owner(std::nullptr_t) = delete;

    static Owner Run() {
        Owner run{Lifetime()};
        run._lastsTheRun = true;
        return run;
    }

    bool IsAlive() const { return _lastsTheRun || _lifetime.IsAlive(); }
    bool operator==(const Owner&) const = default;

private:
    Lifetime _lifetime;
    bool _lastsTheRun = false;
};
