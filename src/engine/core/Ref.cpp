/*
 * Builds the error for using an empty Ref, naming its type.
 */
#include "engine/core/Ref.h"

#include <stdexcept>

#include "engine/core/TypeName.h"

void ThrowEmptyRef(const std::type_info& refType) {
    throw std::logic_error("An empty or destroyed " + TypeName(refType) + " was used");
}
