// Linux has no registry: the desktop's own colour-scheme setting, read from the
// freedesktop settings portal on the session bus, answers the same question.
#include <dbus/dbus.h>
#include <sys/stat.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

#include "platform/app_colour_preference.hpp"

namespace yarvo {
namespace {

using Kind = PreferenceReading::Kind;

// Short, so that a slow or absent portal never delays start-up noticeably.
constexpr int reply_timeout_ms = 250;

class BusError {
public:
    BusError() { dbus_error_init(&error_); }
    ~BusError() { dbus_error_free(&error_); }
    BusError(const BusError&) = delete;
    BusError& operator=(const BusError&) = delete;

    DBusError* get() { return &error_; }
    bool is(const char* name) const { return dbus_error_has_name(&error_, name); }

private:
    DBusError error_;
};

struct CloseConnection {
    void operator()(DBusConnection* connection) const {
        dbus_connection_close(connection);
        dbus_connection_unref(connection);
    }
};
using Connection = std::unique_ptr<DBusConnection, CloseConnection>;

struct UnrefMessage {
    void operator()(DBusMessage* message) const { dbus_message_unref(message); }
};
using Message = std::unique_ptr<DBusMessage, UnrefMessage>;

// The running session bus only: a bus is never launched for us.
std::optional<std::string> session_bus_address() {
    if (const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS");
        address != nullptr && *address != '\0') {
        // A literal ':' inside a value is always escaped, so this finds the method only.
        if (std::string(address).find("autolaunch:") != std::string::npos) {
            return std::nullopt;
        }
        return address;
    }
    const char* runtime_dir = std::getenv("XDG_RUNTIME_DIR");
    if (runtime_dir == nullptr || *runtime_dir == '\0') {
        return std::nullopt;
    }
    const std::string socket = std::string(runtime_dir) + "/bus";
    struct stat info {};
    if (stat(socket.c_str(), &info) != 0 || !S_ISSOCK(info.st_mode)) {
        return std::nullopt;
    }
    char* escaped = dbus_address_escape_value(socket.c_str());
    if (escaped == nullptr) {
        return std::nullopt;
    }
    std::string address = std::string("unix:path=") + escaped;
    dbus_free(escaped);
    return address;
}

Message read_setting(DBusConnection* bus, const char* method, BusError& error) {
    const Message call{dbus_message_new_method_call("org.freedesktop.portal.Desktop",
                                                    "/org/freedesktop/portal/desktop",
                                                    "org.freedesktop.portal.Settings", method)};
    const char* setting_namespace = "org.freedesktop.appearance";
    const char* key = "color-scheme";
    if (!call || !dbus_message_append_args(call.get(), DBUS_TYPE_STRING, &setting_namespace,
                                           DBUS_TYPE_STRING, &key, DBUS_TYPE_INVALID)) {
        return nullptr;
    }
    return Message{
        dbus_connection_send_with_reply_and_block(bus, call.get(), reply_timeout_ms, error.get())};
}

// The portal's scheme: 0 no preference, 1 prefer dark, 2 prefer light. The
// value sits in `variants` nested variants.
PreferenceReading colour_scheme(DBusMessage* reply, int variants) {
    DBusMessageIter levels[3];
    if (!dbus_message_iter_init(reply, &levels[0])) {
        return {Kind::OtherType};
    }
    for (int level = 0; level < variants; ++level) {
        if (dbus_message_iter_get_arg_type(&levels[level]) != DBUS_TYPE_VARIANT) {
            return {Kind::OtherType};
        }
        dbus_message_iter_recurse(&levels[level], &levels[level + 1]);
    }
    DBusMessageIter& value = levels[variants];
    if (dbus_message_iter_get_arg_type(&value) != DBUS_TYPE_UINT32) {
        return {Kind::OtherType};
    }
    dbus_uint32_t scheme = 0;
    dbus_message_iter_get_basic(&value, &scheme);
    switch (scheme) {
        case 1:
            return {Kind::Number32, 0};
        case 2:
            return {Kind::Number32, 1};
        default:
            return {Kind::Missing};
    }
}

// libdbus waits for the bus to authenticate us without any timeout; drive the
// handshake ourselves so that a hung bus daemon cannot hold up start-up.
bool authenticate(DBusConnection* bus) {
    using Clock = std::chrono::steady_clock;
    const auto deadline = Clock::now() + std::chrono::milliseconds(reply_timeout_ms);
    while (!dbus_connection_get_is_authenticated(bus)) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        if (left.count() <= 0 || !dbus_connection_get_is_connected(bus) ||
            !dbus_connection_read_write(bus, static_cast<int>(left.count()))) {
            return false;
        }
    }
    return true;
}

// What dbus_bus_register does, within the short timeout rather than its 25 s.
bool say_hello(DBusConnection* bus) {
    const Message hello{dbus_message_new_method_call(DBUS_SERVICE_DBUS, DBUS_PATH_DBUS,
                                                     DBUS_INTERFACE_DBUS, "Hello")};
    if (!hello) {
        return false;
    }
    BusError error;
    const Message reply{
        dbus_connection_send_with_reply_and_block(bus, hello.get(), reply_timeout_ms, error.get())};
    const char* unique_name = nullptr;
    return reply &&
           dbus_message_get_args(reply.get(), error.get(), DBUS_TYPE_STRING, &unique_name,
                                 DBUS_TYPE_INVALID) &&
           dbus_bus_set_unique_name(bus, unique_name);
}

PreferenceReading failed_read(const BusError& error) {
    const bool absent =
        error.is(DBUS_ERROR_SERVICE_UNKNOWN) || error.is("org.freedesktop.portal.Error.NotFound");
    return {absent ? Kind::Missing : Kind::Error};
}

}  // namespace

PreferenceReading read_app_colour_preference() {
    const auto address = session_bus_address();
    if (!address) {
        return {Kind::Missing};
    }
    BusError open_error;
    const Connection bus{dbus_connection_open_private(address->c_str(), open_error.get())};
    if (!bus) {
        return {Kind::Missing};
    }
    dbus_connection_set_exit_on_disconnect(bus.get(), false);
    if (!authenticate(bus.get()) || !say_hello(bus.get())) {
        return {Kind::Error};
    }

    BusError error;
    if (const Message reply = read_setting(bus.get(), "ReadOne", error)) {
        return colour_scheme(reply.get(), 1);
    }
    if (!error.is(DBUS_ERROR_UNKNOWN_METHOD)) {
        return failed_read(error);
    }
    // Portals older than ReadOne wrap the value in one more variant.
    BusError old_error;
    if (const Message reply = read_setting(bus.get(), "Read", old_error)) {
        return colour_scheme(reply.get(), 2);
    }
    return failed_read(old_error);
}

}  // namespace yarvo
