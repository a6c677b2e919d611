#pragma once

/// The coins that `rank` gets of a board's `pot` when `paidRanks` ranks share it: always a multiple of ten.
///
/// The list shows this amount while a board runs and the service pays it when the board ends, so both ask here.
int RankReward(int rank, int paidRanks, int pot, float multiplier);
