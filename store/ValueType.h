#pragma once
// Value types and access masks as the program knows them. The stores convert them
// to the registry service's codes (nativeType, valueTypeOf, nativeAccess).

#include <cstdint>

// Data travel as bytes and a length: a string counts its terminating NUL, a DWORD
// is 4 bytes, least significant first.
enum ValueType : std::uint8_t {
    ValueTypeNone = 0,
    ValueTypeString = 1,
    ValueTypeDword = 2,
    ValueTypeDwordAlternate = 3,
    ValueTypeBinary = 4,
    ValueTypeExpandString = 5,
    ValueTypeLink = 6,
    ValueTypeMultiString = 7,
    ValueTypeResourceList = 8,
};

// The program's own 8-bit access mask.
enum AccessMask : std::uint8_t {
    AccessQueryValue = 0x01,
    AccessSetValue = 0x02,
    AccessCreateSubKey = 0x04,
    AccessEnumerateSubKeys = 0x08,
    AccessNotify = 0x10,
    AccessCreateLink = 0x20,
    AccessReadControl = 0x40,
    AccessSynchronize = 0x80,
};

// The masks in use: reading (export, display), importing, and writing values.
inline constexpr std::uint8_t AccessRead = AccessQueryValue | AccessReadControl;  // 0x41
inline constexpr std::uint8_t AccessImport = AccessSetValue | AccessCreateSubKey; // 0x06
inline constexpr std::uint8_t AccessWrite = AccessSetValue | AccessReadControl;   // 0x42
