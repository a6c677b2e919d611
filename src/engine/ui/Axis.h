#pragma once

/// Its value indexes a vector.
enum class Axis { Horizontal, Vertical };
