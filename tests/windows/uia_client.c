/* A UI Automation client for the test of yarvo.exe under Wine: reads what a
 * screen reader first reads of the window, the root element's control type,
 * name and framework, through the UIA core's C functions. Wine 8 has no COM
 * client object and no patterns, and walking into the tree hangs there, so
 * the root is all it reads.
 *
 * Usage: uia_client.exe TITLE
 * Finds the window titled TITLE, prints "control type N", "name S" and
 * "framework S" (UTF-8), then for every line read on the standard input
 * prints the root's "name S" again. Exit status 1 when something is missing. */
#include <stdio.h>
#include <string.h>
#include <windows.h>

/* The few names of the UI Automation core that this needs. */
typedef void* HUIANODE;
typedef HRESULT(WINAPI* NodeFromHandle)(HWND, HUIANODE*);
typedef HRESULT(WINAPI* GetPropertyValue)(HUIANODE, int, VARIANT*);
typedef BOOL(WINAPI* NodeRelease)(HUIANODE);
enum { control_type_property = 30003, name_property = 30005, framework_property = 30024 };

static GetPropertyValue get_property;

static void print_utf8(const char* label, const wchar_t* text) {
    char utf8[1024] = "";
    WideCharToMultiByte(CP_UTF8, 0, text, -1, utf8, sizeof utf8, NULL, NULL);
    printf("%s %s\n", label, utf8);
    fflush(stdout);
}

static int print_text(HUIANODE node, int property, const char* label) {
    VARIANT value;
    VariantInit(&value);
    HRESULT result = get_property(node, property, &value);
    if (FAILED(result) || value.vt != VT_BSTR) {
        printf("%s unreadable (0x%08lx, type %d)\n", label, (unsigned long)result, value.vt);
        return 0;
    }
    print_utf8(label, value.bstrVal);
    VariantClear(&value);
    return 1;
}

int wmain(int argc, wchar_t** argv) {
    if (argc != 2) {
        fprintf(stderr, "usage: uia_client.exe TITLE\n");
        return 2;
    }
    CoInitializeEx(NULL, COINIT_MULTITHREADED);
    HMODULE core = LoadLibraryW(L"uiautomationcore.dll");
    NodeFromHandle from_handle = (NodeFromHandle)(void*)GetProcAddress(core, "UiaNodeFromHandle");
    get_property = (GetPropertyValue)(void*)GetProcAddress(core, "UiaGetPropertyValue");
    NodeRelease release = (NodeRelease)(void*)GetProcAddress(core, "UiaNodeRelease");
    if (!from_handle || !get_property || !release) {
        printf("no UI Automation core\n");
        return 1;
    }
    HWND window = FindWindowW(NULL, argv[1]);
    if (!window) {
        print_utf8("no window titled", argv[1]);
        return 1;
    }
    HUIANODE root = NULL;
    HRESULT result = from_handle(window, &root);
    if (FAILED(result) || !root) {
        printf("no root element (0x%08lx)\n", (unsigned long)result);
        return 1;
    }
    VARIANT type;
    VariantInit(&type);
    result = get_property(root, control_type_property, &type);
    if (FAILED(result) || type.vt != VT_I4) {
        printf("control type unreadable (0x%08lx)\n", (unsigned long)result);
        return 1;
    }
    printf("control type %ld\n", (long)type.lVal);
    int good = print_text(root, name_property, "name") &&
               print_text(root, framework_property, "framework");
    char line[64];
    while (good && fgets(line, sizeof line, stdin)) {
        good = print_text(root, name_property, "name");
    }
    release(root);
    return good ? 0 : 1;
}
