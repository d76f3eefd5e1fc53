/*
 * Checks that Url::Parse splits text into its parts or returns nothing for malformed text, and
 * that ToString puts the parts together again. The escaping functions are tested as a pair that
 * must undo each other.
 */
#include "engine/platform/url.h"

#include <gtest/gtest.h>

namespace {

using namespace engine;

TEST(UrlTest, ParsesParts) {
    // Port -1 means that none was given. Scheme and host come out in lower case, an IPv6 host
    // keeps its brackets, and an address without "//", such as mailto, puts the rest in the path.
    const struct {
        const char* text;
        const char* scheme;
        const char* user;
        const char* host;
        int port;
        const char* path;
        const char* query;
        const char* fragment;
    } cases[] = {
        {"https://Example.com/a/b?x=1&y=2#top", "https", "", "example.com", -1, "/a/b", "x=1&y=2", "top"},
        {"HTTP://user@host:8080", "http", "user", "host", 8080, "", "", ""},
        {"http://[::1]:80/p", "http", "", "[::1]", 80, "/p", "", ""},
        {"mailto:kid@example.com", "mailto", "", "", -1, "kid@example.com", "", ""},
        {"game://open/shop?item=7", "game", "", "open", -1, "/shop", "item=7", ""},
        {"file:///tmp/x", "file", "", "", -1, "/tmp/x", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const auto url = Url::Parse(c.text);
        ASSERT_TRUE(url);
        EXPECT_EQ(url->scheme, c.scheme);
        EXPECT_EQ(url->user, c.user);
        EXPECT_EQ(url->host, c.host);
        EXPECT_EQ(url->port, c.port);
        EXPECT_EQ(url->path, c.path);
        EXPECT_EQ(url->query, c.query);
        EXPECT_EQ(url->fragment, c.fragment);
    }
    EXPECT_EQ(Url::Parse("https://a.b:9/c?d#e")->ToString(), "https://a.b:9/c?d#e");
}

TEST(UrlTest, RefusesMalformedText) {
    // Among these, 99999 is above the highest port, 65535, a scheme may not start with a digit,
    // and the last host lacks its closing bracket.
    for (const char* bad : {"", "no scheme here", ":nothing", "1http://x", "http://host:99999/", "http://host:8x/",
                            "http://host:/", "http://[::1/"}) {
        EXPECT_FALSE(Url::Parse(bad)) << bad;
    }
}

TEST(UrlTest, EscapesAndUnescapes) {
    // Escaping works on bytes: é is C3 A9 in UTF-8 and so becomes two escapes.
    EXPECT_EQ(UriEscape("a b&c=d/é~_.-"), "a%20b%26c%3Dd%2F%C3%A9~_.-");
    EXPECT_EQ(UriUnescape("a%20b%26c%3Dd%2F%C3%A9~"), "a b&c=d/é~");
    EXPECT_EQ(UriUnescape("100%"), "100%");  // malformed escapes stay
    EXPECT_EQ(UriUnescape("%zz%4"), "%zz%4");
    EXPECT_EQ(UriUnescape("a+b"), "a+b");
    EXPECT_EQ(UriUnescape("a+b", true), "a b");
    // Holds a control byte and 0xff, which is not valid UTF-8, so the round trip must not depend
    // on readable text.
    const std::string all = "\x01 ?#[]@!$&'()*+,;=%\xff";
    EXPECT_EQ(UriUnescape(UriEscape(all)), all);
}

}  // namespace
