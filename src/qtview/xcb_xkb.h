#pragma once

// The X keyboard extension's requests. Its header names a struct field `explicit`, which C++
// reads as the keyword: the field is given another name while the header is read.
#define explicit explicit_
#include <xcb/xkb.h>
#undef explicit
