/*
 * Picks which of the two font files `Font::Of` opens.
 */
#pragma once

enum class FontFace { Regular, Alternative };
