#pragma once

#include <cstddef>

// The parameter cipher's triple DES (OpenSSL's libcrypto) is a library of its own that the program loads on its
// first encrypted request (TripleDesLibrary): a launch neither maps libcrypto nor binds its symbols.
// Its one entry runs 3DES-EDE in ECB mode over whole 8-byte blocks with a 24-byte key (three DES keys, parity bits
// as given), without padding, writing size bytes to output. False when size is not a whole number of blocks.
using OrvTripleDesFunction = bool (*)(const unsigned char *key, const unsigned char *input, unsigned char *output,
                                      std::size_t size, bool encrypt);
inline constexpr const char *orvTripleDesSymbol = "orvTripleDes";
inline constexpr std::size_t orvTripleDesKeyLength = 24;
inline constexpr std::size_t orvTripleDesBlockSize = 8;
