#pragma once

// Deterministic text cipher of the native tools store: AES-256 in CBC mode with PKCS#7 padding, under a key derived
// by PBKDF2 (HMAC-SHA1, 1000 iterations) from a fixed password and salt, with a fixed vector. The same text always
// gives the same cipher text, which the tools bridge relies on to recognise the plugin's answers. The values come
// from the build settings (SdkSettings). Owned by the tools component; any thread, one operation at a time.

#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Kestrune::Cryptography {

class AES {
public:
    AES();

    // Standard Base64, padded, without line breaks.
    std::string Encrypt(std::string_view text);
    // Spaces read as '+'; trailing NUL characters are dropped. Throws std::runtime_error for text that is not Base64,
    // not whole blocks, or enciphered with other values.
    std::string Decrypt(std::string_view text);

    const std::vector<std::uint8_t>& SaltBytes() const { return salt_bytes_; }
    const std::vector<std::uint8_t>& InitVectorBytes() const { return init_vector_bytes_; }

private:
    struct Parameters {
        std::vector<std::uint8_t> key;
        std::vector<std::uint8_t> vector;
    };

    // An empty password, salt or vector takes the build's.
    Parameters Derive(std::string_view password, std::string_view salt, std::string_view vector) const;
    std::vector<std::uint8_t> EncryptToBytes(std::string_view text, std::string_view password, std::string_view salt,
                                             std::string_view vector) const;
    std::vector<std::uint8_t> EncryptToBytes(const std::vector<std::uint8_t>& plain, std::string_view password,
                                             std::string_view salt, std::string_view vector) const;
    std::string Decrypt(const std::vector<std::uint8_t>& cipher, std::string_view password, std::string_view salt,
                        std::string_view vector) const;

    // From the build settings.
    const std::string SALT;
    const std::string INITVECTOR;
    const std::string PASSWORD;

    std::mutex LOCK;
    std::vector<std::uint8_t> salt_bytes_;
    std::vector<std::uint8_t> init_vector_bytes_;
};

}  // namespace Kestrune::Cryptography
