// Gives a target something to compile beside its precompiled header.
