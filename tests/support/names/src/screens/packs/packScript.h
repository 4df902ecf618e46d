/*
 * Declares packScript as an empty class, with no members.
 */
#pragma once
class packScript
{
};
