/*
 * Supplies packNotice.cpp with noticeSeconds, a constant 2 defined inline.
 */
#pragma once
inline int noticeSeconds() { return 2; }
