/*
 * Supplies clock.cpp with clockSeconds, a constant 0 defined inline.
 */
#pragma once
inline int clockSeconds() { return 0; }
