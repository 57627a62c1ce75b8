#include "TripleDes.h"

// The low-level DES calls need no provider: the EVP road reads the library's configuration and loads its default
// provider on first use, about 8 M instructions and 3 MB, for one fixed cipher.
#define OPENSSL_SUPPRESS_DEPRECATED
#include <openssl/crypto.h>
#include <openssl/des.h>

#include <cstring>
#include <type_traits>

extern "C" __attribute__((visibility("default"))) bool orvTripleDes(const unsigned char *key,
                                                                    const unsigned char *input, unsigned char *output,
                                                                    std::size_t size, bool encrypt)
{
    if (size % orvTripleDesBlockSize != 0)
        return false;
    DES_key_schedule schedules[3];
    for (std::size_t i = 0; i < 3; ++i) {
        DES_cblock part;
        std::memcpy(part, key + i * orvTripleDesBlockSize, orvTripleDesBlockSize);
        DES_set_key_unchecked(&part, &schedules[i]);
    }
    for (std::size_t at = 0; at < size; at += orvTripleDesBlockSize) {
        DES_cblock in;
        DES_cblock out;
        std::memcpy(in, input + at, orvTripleDesBlockSize);
        DES_ecb3_encrypt(&in, &out, &schedules[0], &schedules[1], &schedules[2], encrypt ? DES_ENCRYPT : DES_DECRYPT);
        std::memcpy(output + at, out, orvTripleDesBlockSize);
    }
    OPENSSL_cleanse(schedules, sizeof schedules);
    return true;
}
static_assert(std::is_same_v<decltype(&orvTripleDes), OrvTripleDesFunction>);
