#pragma once

/// What the opponent's speech bubble can say.
enum class EmojiTypes { Trade, AddMore, YouAreBoring, Heey, AreYouThere };
