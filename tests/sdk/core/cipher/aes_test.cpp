#include "sdk/core/cipher/aes.h"

#include "tests/sdk/support/sdk_fixture.h"

namespace tests {
namespace {

using Kestrune::Cryptography::AES;

// Vectors made with the openssl command and the test build's values (tests/sdk/support/sdk_fixture.cpp):
//   KEY=$(openssl kdf -keylen 32 -kdfopt digest:SHA1 -kdfopt iter:1000
//         -kdfopt pass:'test password of fifty printable ascii characters.'
//         -kdfopt salt:'test-salt/of/fifty/printable/ascii/characters!!!!!' PBKDF2 | tr -d ':')
//   printf 'Pebblebrook' | openssl enc -aes-256-cbc -K $KEY -iv $(printf TestVector012345 | xxd -p) | base64 -w0
class AesTest : public SdkTest {};

TEST_F(AesTest, AgreesWithOpenssl) {
    const std::vector<std::pair<std::string, std::string>> vectors = {
        {"Pebblebrook", "sXvSzbihqy9VF9wSoUGGbw=="},
        {"", "QCUqs8f75Tgx95YOwE3BCg=="},
        {"Grüße 🐢", "3d1Kpy82SOT6tq53bbSSpw=="},
        {"pet_name", "QT5pZfxlS1M+IuIxvOy7/A=="},
    };
    AES aes;
    for (const auto& [plain, cipher] : vectors) {
        EXPECT_EQ(aes.Encrypt(plain), cipher) << plain;
        EXPECT_EQ(aes.Encrypt(plain), cipher) << "the same text twice";
        EXPECT_EQ(aes.Decrypt(cipher), plain);
    }
}

TEST_F(AesTest, SpacesReadAsPlusAndTrailingNulsGo) {
    AES aes;
    EXPECT_EQ(aes.Decrypt("QT5pZfxlS1M IuIxvOy7/A=="), "pet_name");
    // printf 'a\0\0' enciphered the same way.
    EXPECT_EQ(aes.Decrypt("RRacS1xnaPeChcTBF0fFBQ=="), "a");
}

TEST_F(AesTest, WhatIsNotOurCipherTextFails) {
    AES aes;
    EXPECT_THROW(aes.Decrypt("not base64!"), std::runtime_error);
    EXPECT_THROW(aes.Decrypt("QUJD"), std::runtime_error);                      // "ABC": not whole blocks
    EXPECT_THROW(aes.Decrypt("AAAAAAAAAAAAAAAAAAAAAA=="), std::runtime_error);  // bad padding
}

}  // namespace
}  // namespace tests
