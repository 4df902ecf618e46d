/*
 * Declares windowShow as an empty class, with no members.
 */
#pragma once
class windowShow
{
};
