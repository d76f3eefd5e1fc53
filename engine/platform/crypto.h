#pragma once

// Ciphers, digests and random bytes over the system's crypto library. Any thread. Failures come back as nothing,
// never as exceptions.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

using Bytes = std::vector<std::uint8_t>;

inline std::span<const std::uint8_t> AsBytes(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}
inline std::string ToText(std::span<const std::uint8_t> bytes) { return {bytes.begin(), bytes.end()}; }

// AES in CBC mode with PKCS#7 padding. The key is 16 or 32 bytes (AES-128 or AES-256), the vector 16. Nothing for
// other sizes and, when deciphering, for a length that is not whole blocks or bad padding.
std::optional<Bytes> AesCbcEncrypt(std::span<const std::uint8_t> key, std::span<const std::uint8_t> iv,
                                   std::span<const std::uint8_t> plain);
std::optional<Bytes> AesCbcDecrypt(std::span<const std::uint8_t> key, std::span<const std::uint8_t> iv,
                                   std::span<const std::uint8_t> cipher);

enum class DigestKind { Sha1, Sha256, Sha512 };

// PBKDF2 (RFC 2898) with HMAC of the given digest; `length` bytes of key. Nothing for iterations or length below 1.
std::optional<Bytes> Pbkdf2(DigestKind digest, std::span<const std::uint8_t> password,
                            std::span<const std::uint8_t> salt, int iterations, int length);

Bytes Digest(DigestKind digest, std::span<const std::uint8_t> data);
inline Bytes Sha256(std::span<const std::uint8_t> data) { return Digest(DigestKind::Sha256, data); }
inline Bytes Sha512(std::span<const std::uint8_t> data) { return Digest(DigestKind::Sha512, data); }

// Lower-case, two digits a byte.
std::string ToHex(std::span<const std::uint8_t> bytes);

// Standard alphabet with '+' and '/', '=' padding, no line breaks.
std::string Base64Encode(std::span<const std::uint8_t> bytes);
// Nothing for any character outside the alphabet (white space included), a wrong length or misplaced padding.
std::optional<Bytes> Base64Decode(std::string_view text);

// From the system's cryptographic source; nothing if it fails.
std::optional<Bytes> RandomBytes(std::size_t count);
// A random (version 4) GUID in its usual text: 8-4-4-4-12 lower-case hexadecimal digits. Throws only if the
// system's random source fails, which nothing can recover from.
std::string NewGuid();

}  // namespace engine
