#include "engine/platform/crypto.h"

#include <gtest/gtest.h>

namespace {

using namespace engine;

Bytes FromHex(std::string_view hex) {
    Bytes bytes;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2) {
        bytes.push_back(static_cast<std::uint8_t>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16)));
    }
    return bytes;
}

// The expected bytes below were made with OpenSSL 3.0's command line, for example:
//   openssl kdf -keylen 32 -kdfopt digest:SHA1 -kdfopt pass:correct-horse -kdfopt salt:pebblebrook-salt
//       -kdfopt iter:1000 PBKDF2
//   printf 'Hello, pond!' | openssl enc -aes-256-cbc -K <key> -iv <iv> | xxd -p
//   printf 'pebble' | openssl dgst -sha512

TEST(CryptoTest, Pbkdf2MatchesOpenssl) {
    EXPECT_EQ(ToHex(*Pbkdf2(DigestKind::Sha1, AsBytes("correct-horse"), AsBytes("pebblebrook-salt"), 1000, 32)),
              "0816185d15185b926ac0dc541fa33120b0358d07fee6dfe7178857b98b3fa760");
    EXPECT_EQ(ToHex(*Pbkdf2(DigestKind::Sha256, AsBytes("correct-horse"), AsBytes("pebblebrook-salt"), 2, 20)),
              "1d45f76d8341019872a4bbaceaa691213f7af32e");
    EXPECT_FALSE(Pbkdf2(DigestKind::Sha1, AsBytes("p"), AsBytes("s"), 0, 32));
    EXPECT_FALSE(Pbkdf2(DigestKind::Sha1, AsBytes("p"), AsBytes("s"), 1, 0));
}

TEST(CryptoTest, AesCbcMatchesOpensslBothWays) {
    struct Case {
        const char* key;
        const char* iv;
        const char* plain;
        const char* cipher;
    };
    const Case cases[] = {
        {"000102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f", "a0a1a2a3a4a5a6a7a8a9aaabacadaeaf",
         "Hello, pond!", "565dc59e5894d4988a8d85a00de827d3"},
        // A whole block of input gains a whole block of padding.
        {"2b7e151628aed2a6abf7158809cf4f3c", "000102030405060708090a0b0c0d0e0f", "sixteen byte txt",
         "f0b5cfe241966efb287010adf1250ba85cf5b785d8ccfc930b87f8b0af3d0975"},
        {"2b7e151628aed2a6abf7158809cf4f3c", "000102030405060708090a0b0c0d0e0f", "",
         "c84af0b613435d5d9182801a9bd9320b"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.plain);
        const Bytes key = FromHex(c.key);
        const Bytes iv = FromHex(c.iv);
        const auto cipher = AesCbcEncrypt(key, iv, AsBytes(c.plain));
        ASSERT_TRUE(cipher);
        EXPECT_EQ(ToHex(*cipher), c.cipher);
        const auto plain = AesCbcDecrypt(key, iv, FromHex(c.cipher));
        ASSERT_TRUE(plain);
        EXPECT_EQ(ToText(*plain), c.plain);
    }
}

TEST(CryptoTest, PasswordCipherChainMatchesOpenssl) {
    // Key from PBKDF2-SHA1 over a password, then AES-256-CBC and Base64, as a string cipher uses them:
    //   openssl enc -aes-256-cbc -K <the PBKDF2 key above> -iv 30313233343536373839616263646566 -a -A
    const Bytes key = *Pbkdf2(DigestKind::Sha1, AsBytes("correct-horse"), AsBytes("pebblebrook-salt"), 1000, 32);
    const auto iv = AsBytes("0123456789abcdef");
    EXPECT_EQ(Base64Encode(*AesCbcEncrypt(key, iv, AsBytes("Hello, pond!"))), "s7X8unruETT+/VCH/06Htg==");
    EXPECT_EQ(Base64Encode(*AesCbcEncrypt(key, iv, AsBytes(""))), "2ssKHOkiOkkNflP5TbLclg==");
    EXPECT_EQ(ToText(*AesCbcDecrypt(key, iv, *Base64Decode("s7X8unruETT+/VCH/06Htg=="))), "Hello, pond!");
}

TEST(CryptoTest, AesRefusesBadInputs) {
    const Bytes key(32, 7);
    const Bytes iv(16, 1);
    EXPECT_FALSE(AesCbcEncrypt(Bytes(24, 0), iv, AsBytes("x")));  // AES-192 is not offered
    EXPECT_FALSE(AesCbcEncrypt(key, Bytes(8, 0), AsBytes("x")));
    EXPECT_FALSE(AesCbcDecrypt(key, iv, Bytes(15, 0)));  // not whole blocks
    EXPECT_FALSE(AesCbcDecrypt(key, iv, Bytes{}));
    // Another key turns the padding into garbage.
    const Bytes cipher = *AesCbcEncrypt(key, iv, AsBytes("secret"));
    const auto wrong = AesCbcDecrypt(Bytes(32, 8), iv, cipher);
    EXPECT_TRUE(!wrong || ToText(*wrong) != "secret");
}

TEST(CryptoTest, DigestsMatchOpenssl) {
    EXPECT_EQ(ToHex(Sha512(AsBytes("pebble"))),
              "8c11501cfa82ad8723255d6c7e4d02daa44a52e54362316403d20ba2c1ba465aeebc91d5927741bbbdcb580a549d1ced5740f28"
              "dae47a166842eebe2e29ea3f4");
    EXPECT_EQ(ToHex(Sha256(AsBytes("pebble"))), "c2b2e5ddebda4dc3cfa79a51077bf86a1db4b6113760643153f6eeaf768f5864");
}

TEST(CryptoTest, Base64RoundTripsAndRefusesBadText) {
    const struct {
        const char* plain;
        const char* encoded;
    } cases[] = {{"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {"foob", "Zm9vYg=="}, {"\xfb\xff", "+/8="}};
    for (const auto& c : cases) {
        EXPECT_EQ(Base64Encode(AsBytes(c.plain)), c.encoded);
        const auto decoded = Base64Decode(c.encoded);
        ASSERT_TRUE(decoded) << c.encoded;
        EXPECT_EQ(ToText(*decoded), c.plain);
    }
    for (const char* bad : {"Zg=", "Z===", "Zg==Zg==", "Zm9v YmFy", "Zm9-", "hello!!!", "=Zm9", "Zm=v"}) {
        EXPECT_FALSE(Base64Decode(bad)) << bad;
    }
}

TEST(CryptoTest, RandomBytesAndGuidsDiffer) {
    const auto a = RandomBytes(16);
    const auto b = RandomBytes(16);
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->size(), 16u);
    EXPECT_NE(*a, *b);

    const std::string guid = NewGuid();
    ASSERT_EQ(guid.size(), 36u);
    for (std::size_t i : {8u, 13u, 18u, 23u}) EXPECT_EQ(guid[i], '-');
    EXPECT_EQ(guid[14], '4');
    EXPECT_NE(std::string("89ab").find(guid[19]), std::string::npos);
    EXPECT_NE(guid, NewGuid());
}

}  // namespace
