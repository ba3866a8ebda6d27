#pragma once
// The profile service: profiles are text INI files whose applications ([name] lines)
// hold keys (key=value lines). The user profile (handle ProfileUser, -1) and the
// system profile (ProfileSystem, -2) are always open; other files open by path.
//
// Where the two standard profiles live: $NORIX_USER_PROFILE / $NORIX_SYSTEM_PROFILE,
// else $XDG_CONFIG_HOME/norix/user.ini and system.ini (~/.config when unset).
// They and their folders are created at the first write.
//
// A write is on disk before the call returns, and a profile is replaced whole and
// atomically; what a write does not touch stays byte for byte. A file that is not a
// profile never opens and is never written. Every call is safe from any thread.
//
// Changes made by other programs are seen: a write always reads a changed file again
// first, under a lock shared with other writers, so nothing they wrote is lost; reads
// see such a change from the next tick of the coarse clock (a few milliseconds), and
// a write through any handle of this process at once.
//
// Every handle on one file shares one parsed copy, which is kept for a while after
// the last handle closes: opening a file again checks it with one stat and reads it
// only when it changed. A relative path is taken against the current folder at open.
// Calls report failure by returning false (0); nothing here throws.

#include <cstdint>

using HINI = std::uint32_t;
using HAB = std::uint32_t;
using HWND = std::uint32_t;

inline constexpr HINI ProfileUser = 0xFFFFFFFFu;   // -1, HINI_USER_PROFILE
inline constexpr HINI ProfileSystem = 0xFFFFFFFEu; // -2, HINI_SYSTEM_PROFILE
inline constexpr HWND HwndDesktop = 1;

// The anchor block of the calling thread's window-system context; the profile
// service accepts any anchor block, and none (0) too.
HAB WinQueryAnchorBlock(HWND window);

// Opens the profile at fileName; 0 when it cannot be opened or is not a profile.
// A path that does not exist opens as an empty profile, created at its first write.
HINI PrfOpenProfile(HAB anchorBlock, const char* fileName);

// Closes a handle from PrfOpenProfile; the two standard profiles cannot be closed.
bool PrfCloseProfile(HINI profile);

// application and key null: the application names, each with its NUL, ended by an
// empty name. application given, key null: that application's key names, same form.
// Both given: the size of the key's data.
bool PrfQueryProfileSize(HINI profile, const char* application, const char* key, std::uint32_t* size);

// A number that changes whenever what the profile holds may have changed, through any
// handle of this process or by another program (as the reads see it), so that names
// listed before can be known to be out of date. Numbers are not reused, also across
// files.
bool PrfQueryProfileStamp(HINI profile, std::uint64_t* stamp);

// As PrfQueryProfileSize, but copies the list or data into buffer. bufferLength: in,
// the buffer's size; out, the bytes copied (what does not fit is cut).
bool PrfQueryProfileData(HINI profile, const char* application, const char* key, void* buffer,
                         std::uint32_t* bufferLength);

// key and data given: sets the key, creating the application. key given, data null:
// deletes the key. key and data null: deletes the application with all its keys.
// Deleting what does not exist fails. A new application or key whose name cannot
// stand in an INI line faithfully (holding "]" in an application, "=" in a key, a
// leading ";" or "#", a leading "[" in a key, a line end, leading or trailing blanks or
// tabs, or an empty name) fails and changes nothing; names already in the file are
// kept as they stand.
//
// Data that are a C string (one final NUL, none inside) are stored as text when
// the text reads back the same; all other data as "#hex:" and lower-case digits.
// A key that stands more than once is read from its first line; a write changes that
// line and removes the others. Deleting the last key of an application keeps the
// application (its key list is then the empty name alone, size 1).
bool PrfWriteProfileData(HINI profile, const char* application, const char* key, const void* data,
                         std::uint32_t length);
