/* Reads the Windows clipboard for the copy test of yarvo.exe under Wine: the
 * text as CF_UNICODETEXT and as CF_TEXT, which Windows makes from it in the
 * ANSI code page, so that a Chinese Windows' programs of code page 936 read it.
 *
 * Usage: clipboard_probe.exe
 * Prints "code page N" (the ANSI code page), "unicode HEX" (the
 * CF_UNICODETEXT as UTF-8) and "ansi HEX" (the CF_TEXT bytes), each up to its
 * terminating zero. Exit status 1 when the clipboard holds no text. */
#include <stdio.h>
#include <string.h>
#include <windows.h>

static void print_hex(const char* label, const unsigned char* bytes, size_t size) {
    printf("%s ", label);
    for (size_t i = 0; i < size; ++i) printf("%02x", bytes[i]);
    printf("\n");
}

int main(void) {
    printf("code page %u\n", GetACP());
    if (!OpenClipboard(NULL)) {
        printf("the clipboard cannot be opened\n");
        return 1;
    }
    int good = 0;
    HANDLE unicode = GetClipboardData(CF_UNICODETEXT);
    const wchar_t* wide = unicode ? GlobalLock(unicode) : NULL;
    if (wide) {
        static char utf8[65536];
        int size = WideCharToMultiByte(CP_UTF8, 0, wide, -1, utf8, sizeof utf8, NULL, NULL);
        print_hex("unicode", (const unsigned char*)utf8, size > 0 ? size - 1 : 0);
        GlobalUnlock(unicode);
        good = size > 1;
    } else {
        printf("no CF_UNICODETEXT\n");
    }
    HANDLE ansi = GetClipboardData(CF_TEXT);
    const char* narrow = ansi ? GlobalLock(ansi) : NULL;
    if (narrow) {
        print_hex("ansi", (const unsigned char*)narrow, strlen(narrow));
        GlobalUnlock(ansi);
    } else {
        printf("no CF_TEXT\n");
        good = 0;
    }
    CloseClipboard();
    return good ? 0 : 1;
}
