/*
 * Declares an empty class jukebox, named differently from its header.
 */
#pragma once
class jukebox
{
};
