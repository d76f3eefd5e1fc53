#include "sdk/core/cipher/aes.h"

#include <stdexcept>

#include "engine/core/strings.h"
#include "engine/platform/crypto.h"
#include "sdk/core/settings/sdk_settings.h"

namespace Kestrune::Cryptography {
namespace {

constexpr int kIterations = 1000;
constexpr int kKeyLength = 32;

std::vector<std::uint8_t> BytesOf(std::string_view text) {
    const auto bytes = engine::AsBytes(text);
    return {bytes.begin(), bytes.end()};
}

}  // namespace

AES::AES()
    : SALT(SdkSettings::Current().aes_salt),
      INITVECTOR(SdkSettings::Current().aes_init_vector),
      PASSWORD(SdkSettings::Current().aes_password),
      salt_bytes_(BytesOf(SALT)),
      init_vector_bytes_(BytesOf(INITVECTOR)) {}

std::string AES::Encrypt(std::string_view text) {
    const std::lock_guard lock(LOCK);
    return engine::Base64Encode(EncryptToBytes(text, {}, {}, {}));
}

std::string AES::Decrypt(std::string_view text) {
    const std::lock_guard lock(LOCK);
    const std::optional<engine::Bytes> cipher = engine::Base64Decode(engine::ReplaceAll(text, " ", "+"));
    if (!cipher) throw std::runtime_error("AES: the text is not Base64");
    return Decrypt(*cipher, {}, {}, {});
}

AES::Parameters AES::Derive(std::string_view password, std::string_view salt, std::string_view vector) const {
    const std::vector<std::uint8_t> salt_used = salt.empty() ? salt_bytes_ : BytesOf(salt);
    const std::string_view password_used = password.empty() ? std::string_view(PASSWORD) : password;
    std::optional<engine::Bytes> key =
        engine::Pbkdf2(engine::DigestKind::Sha1, engine::AsBytes(password_used), salt_used, kIterations, kKeyLength);
    if (!key) throw std::runtime_error("AES: the key cannot be derived");
    return {*std::move(key), vector.empty() ? init_vector_bytes_ : BytesOf(vector)};
}

std::vector<std::uint8_t> AES::EncryptToBytes(std::string_view text, std::string_view password, std::string_view salt,
                                              std::string_view vector) const {
    return EncryptToBytes(BytesOf(text), password, salt, vector);
}

std::vector<std::uint8_t> AES::EncryptToBytes(const std::vector<std::uint8_t>& plain, std::string_view password,
                                              std::string_view salt, std::string_view vector) const {
    const Parameters parameters = Derive(password, salt, vector);
    std::optional<engine::Bytes> cipher = engine::AesCbcEncrypt(parameters.key, parameters.vector, plain);
    if (!cipher) throw std::runtime_error("AES: enciphering failed; the vector must be 16 bytes");
    return *std::move(cipher);
}

std::string AES::Decrypt(const std::vector<std::uint8_t>& cipher, std::string_view password, std::string_view salt,
                         std::string_view vector) const {
    const Parameters parameters = Derive(password, salt, vector);
    const std::optional<engine::Bytes> plain = engine::AesCbcDecrypt(parameters.key, parameters.vector, cipher);
    if (!plain) throw std::runtime_error("AES: deciphering failed: wrong length or padding");
    std::string text = engine::EncodeUtf8(engine::DecodeUtf8(engine::ToText(*plain)));
    while (!text.empty() && text.back() == '\0') text.pop_back();
    return text;
}

}  // namespace Kestrune::Cryptography
