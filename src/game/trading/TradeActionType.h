#pragma once

/// What a side does with its turn.
enum class TradeActionType { None, Approve, Request, Reject, Place };
