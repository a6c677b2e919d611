/*
 * Creates the shared liveness record on first request and deletes it with its last holder.
 */
#include "engine/core/Lifetime.h"

void Lifetime::Release() {
    if (--_record->holders == 0) delete _record;
}

const Lifetime& Tracked::GetLifetime() const {
    if (!_lifetime._record) _lifetime._record = new Lifetime::Record;
    return _lifetime;
}
