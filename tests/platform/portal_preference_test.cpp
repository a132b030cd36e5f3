// The portal reader against a real dbus-daemon of the test's own, with a
// settings service of the test's own on it.
#include <dbus/dbus.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <thread>

#include "platform/app_colour_preference.hpp"

namespace yarvo {
namespace {

namespace fs = std::filesystem;
using Kind = PreferenceReading::Kind;

// Turns a failed setup step into an exception, which gtest reports as a failure of the running
// test.
void require(bool ok, const std::string& what) {
    if (!ok) {
        throw std::runtime_error(what);
    }
}

// Makes a unique directory under the system temp path and removes it, with everything in it, on
// destruction, ignoring any error.
class TempDir {
public:
    TempDir() {
        std::string pattern = (fs::temp_directory_path() / "yarvo-portal-XXXXXX").string();
        require(mkdtemp(pattern.data()) != nullptr, "mkdtemp");
        // mkdtemp rewrote the XXXXXX inside pattern's buffer, so pattern now holds the created
        // path.
        path_ = pattern;
    }
    ~TempDir() {
        std::error_code ignored;
        fs::remove_all(path_, ignored);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const fs::path& path() const { return path_; }

private:
    fs::path path_;
};

// Sets (or with nullptr unsets) an environment variable for one scope.
class ScopedEnv {
public:
    // The old value is copied before changing it, since the pointer getenv returns may not survive
    // setenv or unsetenv. Only the name's pointer is kept, so the name must outlive the object;
    // every use here passes a literal.
    ScopedEnv(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) {
            old_ = old;
        }
        value ? setenv(name, value, 1) : unsetenv(name);
    }
    ~ScopedEnv() { old_ ? setenv(name_, old_->c_str(), 1) : unsetenv(name_); }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    const char* name_;
    std::optional<std::string> old_;
};

// A session bus listening on `dir/bus`, with no service files, so nothing is
// ever activated behind the test's back. Dies with the test process.
class SessionBus {
public:
    // Writes a config that listens on a socket in dir and allows any send, eavesdropping and name
    // ownership. It then forks dbus-daemon with --nofork and --print-address and reads the address
    // it prints from a pipe, throwing if none arrives.
    explicit SessionBus(const fs::path& dir) {
        const auto config = dir / "bus.conf";
        std::ofstream(config) << R"(<!DOCTYPE busconfig PUBLIC
 "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:path=)" << (dir / "bus").string()
                              << R"(</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
)";
        const std::string config_arg = "--config-file=" + config.string();
        char* argv[] = {const_cast<char*>("dbus-daemon"), const_cast<char*>(config_arg.c_str()),
                        const_cast<char*>("--nofork"), const_cast<char*>("--print-address"),
                        nullptr};
        int out[2];
        // O_CLOEXEC keeps both pipe ends out of the daemon after exec; dup2 then gives the child a
        // stdout copy of the write end that does survive exec.
        require(pipe2(out, O_CLOEXEC) == 0, "pipe");
        pid_ = fork();
        require(pid_ >= 0, "fork");
        if (pid_ == 0) {
            // The daemon is killed if the test process dies without running the destructor.
            prctl(PR_SET_PDEATHSIG, SIGKILL);
            dup2(out[1], STDOUT_FILENO);
            execvp(argv[0], argv);
            // If exec fails, _exit skips the parent's atexit handlers and copied stdio buffers;
            // the parent then reads no address and throws.
            _exit(127);
        }
        // Closing the parent's write end lets read_line see end of file if the daemon exits.
        close(out[1]);
        address_ = read_line(out[0]);
        close(out[0]);
        require(!address_.empty(), "dbus-daemon printed no address");
    }
    // SIGTERM and then waitpid, so each test reaps its daemon and leaves no child behind.
    ~SessionBus() {
        kill(pid_, SIGTERM);
        waitpid(pid_, nullptr, 0);
    }
    SessionBus(const SessionBus&) = delete;
    SessionBus& operator=(const SessionBus&) = delete;

    const std::string& address() const { return address_; }

private:
    // Reads one byte at a time, waiting up to 5000 ms for each, until a newline, end of file, an
    // error or a wait that expires. It returns what it has gathered without the newline, or an
    // empty string if nothing came.
    static std::string read_line(int fd) {
        std::string line;
        pollfd ready{.fd = fd, .events = POLLIN, .revents = 0};
        char c = 0;
        while (poll(&ready, 1, 5000) == 1 && read(fd, &c, 1) == 1 && c != '\n') {
            line += c;
        }
        return line;
    }

    pid_t pid_ = -1;
    std::string address_;
};

enum class Answer {
    ReadOne,    // a current portal
    ReadOnly,   // an older portal: ReadOne is unknown, Read wraps the value twice
    WrongType,  // the scheme as a string
    NotFound,   // no appearance settings at all
    Silent,     // takes the call and never replies
};

constexpr const char* settings_interface = "org.freedesktop.portal.Settings";

// org.freedesktop.portal.Desktop on the bus, answering the colour-scheme read
// from a thread of its own.
class SettingsService {
public:
    // Connects privately, registers, and must become primary owner of the portal name at once,
    // since DO_NOT_QUEUE never waits in line. It then serves the desktop object path from a thread
    // that dispatches in 20 ms slices, so stop_ is seen within about one slice.
    SettingsService(const std::string& address, Answer answer, std::uint32_t scheme = 0)
        : answer_(answer), scheme_(scheme) {
        DBusError error;
        dbus_error_init(&error);
        connection_ = dbus_connection_open_private(address.c_str(), &error);
        require(connection_ != nullptr && dbus_bus_register(connection_, &error),
                "service connection");
        require(dbus_bus_request_name(connection_, "org.freedesktop.portal.Desktop",
                                      DBUS_NAME_FLAG_DO_NOT_QUEUE,
                                      &error) == DBUS_REQUEST_NAME_REPLY_PRIMARY_OWNER,
                "service name");
        // Static, so the table outlives the registration; only the message handler is set, and
        // this is passed as user data, which is why the object may not be copied.
        static const DBusObjectPathVTable vtable{
            nullptr, &SettingsService::handle, nullptr, nullptr, nullptr, nullptr};
        require(dbus_connection_register_object_path(connection_, "/org/freedesktop/portal/desktop",
                                                     &vtable, this),
                "object path");
        thread_ = std::thread([this] {
            while (!stop_ && dbus_connection_read_write_dispatch(connection_, 20)) {
            }
        });
    }
    // The thread is stopped and joined before the connection is closed, so the dispatch loop never
    // touches a closed connection.
    ~SettingsService() {
        stop_ = true;
        thread_.join();
        dbus_connection_close(connection_);
        dbus_connection_unref(connection_);
    }
    SettingsService(const SettingsService&) = delete;
    SettingsService& operator=(const SettingsService&) = delete;

private:
    // Runs on the dispatch thread for each message sent to the registered path.
    static DBusHandlerResult handle(DBusConnection* connection, DBusMessage* call, void* data) {
        const auto& self = *static_cast<const SettingsService*>(data);
        const bool read_one = dbus_message_is_method_call(call, settings_interface, "ReadOne");
        const bool read = dbus_message_is_method_call(call, settings_interface, "Read");
        // Unhandled calls get libdbus' own UnknownMethod error, as from a real old portal.
        if (!(read || (read_one && self.answer_ != Answer::ReadOnly))) {
            return DBUS_HANDLER_RESULT_NOT_YET_HANDLED;
        }
        // The call is marked handled with no reply, so the caller can only time out; the
        // NeverAnswers row expects Error within a second.
        if (self.answer_ == Answer::Silent) {
            return DBUS_HANDLER_RESULT_HANDLED;
        }
        // ReadOne's value is one variant deep and Read's two.
        DBusMessage* reply = self.reply_to(call, read_one ? 1 : 2);
        dbus_connection_send(connection, reply, nullptr);
        dbus_message_unref(reply);
        return DBUS_HANDLER_RESULT_HANDLED;
    }

    // Namespace and key stay empty if the arguments do not parse. Any setting other than the
    // appearance colour scheme, and every call in NotFound mode, gets the portal's NotFound error.
    DBusMessage* reply_to(DBusMessage* call, int variants) const {
        const char* setting_namespace = "";
        const char* key = "";
        dbus_message_get_args(call, nullptr, DBUS_TYPE_STRING, &setting_namespace, DBUS_TYPE_STRING,
                              &key, DBUS_TYPE_INVALID);
        if (answer_ == Answer::NotFound ||
            std::string(setting_namespace) != "org.freedesktop.appearance" ||
            std::string(key) != "color-scheme") {
            return dbus_message_new_error(call, "org.freedesktop.portal.Error.NotFound",
                                          "Requested setting not found");
        }
        DBusMessage* reply = dbus_message_new_method_return(call);
        DBusMessageIter args;
        dbus_message_iter_init_append(reply, &args);
        append_value(&args, variants);
        return reply;
    }

    // Recursive: each level opens a variant whose signature is "v" while more wrapping remains,
    // otherwise "s" or "u", and depth 0 writes the value itself. With variants 2 the reply is
    // variant(v) holding variant(u) holding scheme_; in WrongType mode the string "prefer-dark"
    // replaces the number.
    void append_value(DBusMessageIter* into, int variants) const {
        const bool as_string = answer_ == Answer::WrongType;
        if (variants == 0) {
            const char* text = "prefer-dark";
            as_string ? dbus_message_iter_append_basic(into, DBUS_TYPE_STRING, &text)
                      : dbus_message_iter_append_basic(into, DBUS_TYPE_UINT32, &scheme_);
            return;
        }
        DBusMessageIter variant;
        const char* signature = variants > 1 ? "v" : as_string ? "s" : "u";
        dbus_message_iter_open_container(into, DBUS_TYPE_VARIANT, signature, &variant);
        append_value(&variant, variants - 1);
        dbus_message_iter_close_container(into, &variant);
    }

    Answer answer_;
    dbus_uint32_t scheme_;
    DBusConnection* connection_ = nullptr;
    // Written by the test thread and read by the dispatch thread, hence atomic.
    std::atomic<bool> stop_ = false;
    std::thread thread_;
};

// scheme is what the service sends; kind, value and dark are what the reading must show, and value
// is checked only for Number32.
struct PortalCase {
    const char* name;
    std::optional<Answer> answer;  // none: no service on the bus
    std::uint32_t scheme;
    Kind kind;
    std::uint32_t value;
    bool dark;
};

// Lets gtest name a failing case by its name instead of dumping its bytes.
void PrintTo(const PortalCase& row, std::ostream* out) {
    *out << row.name;
}

class PortalPreference : public ::testing::TestWithParam<PortalCase> {};

TEST_P(PortalPreference, ReadsTheDesktopColourScheme) {
    const auto& row = GetParam();
    const TempDir dir;
    const SessionBus bus(dir.path());
    const ScopedEnv address("DBUS_SESSION_BUS_ADDRESS", bus.address().c_str());
    std::optional<SettingsService> service;
    // With no answer, nothing owns the portal name, so the call fails on the bus itself; the
    // NoService row expects Missing for that.
    if (row.answer) {
        service.emplace(bus.address(), *row.answer, row.scheme);
    }

    const auto start = std::chrono::steady_clock::now();
    const PreferenceReading reading = read_app_colour_preference();
    const auto took = std::chrono::steady_clock::now() - start;

    EXPECT_EQ(reading.kind, row.kind);
    if (row.kind == Kind::Number32) {
        EXPECT_EQ(reading.value, row.value);
    }
    EXPECT_EQ(reading.prefers_dark(), row.dark);
    // One second bounds every case, Silent included, so the reader must give up on an unanswered
    // call within that time.
    EXPECT_LT(took, std::chrono::seconds(1));
}

// Scheme and value differ: scheme 1 is expected as value 0 and scheme 2 as value 1, while scheme 0
// is expected as Missing, so only scheme 1 reads as dark, whether it is read through ReadOne or
// through Read.
INSTANTIATE_TEST_SUITE_P(
    Portal, PortalPreference,
    ::testing::Values(PortalCase{"PreferDark", Answer::ReadOne, 1, Kind::Number32, 0, true},
                      PortalCase{"PreferLight", Answer::ReadOne, 2, Kind::Number32, 1, false},
                      PortalCase{"NoPreference", Answer::ReadOne, 0, Kind::Missing, 0, false},
                      PortalCase{"OlderPortalDark", Answer::ReadOnly, 1, Kind::Number32, 0, true},
                      PortalCase{"OlderPortalLight", Answer::ReadOnly, 2, Kind::Number32, 1, false},
                      PortalCase{"WrongType", Answer::WrongType, 0, Kind::OtherType, 0, false},
                      PortalCase{"NoAppearanceSettings", Answer::NotFound, 0, Kind::Missing, 0,
                                 false},
                      PortalCase{"NeverAnswers", Answer::Silent, 0, Kind::Error, 0, false},
                      PortalCase{"NoService", std::nullopt, 0, Kind::Missing, 0, false}),
    [](const auto& test) { return std::string(test.param.name); });

// Three ways to find no bus: an address naming a socket that does not exist, no address with a
// runtime dir that holds no bus socket, and neither variable set. Each must read as Missing.
TEST(PortalPreferenceNoBus, MissingWhenNoBusCanBeFound) {
    const TempDir dir;
    const std::string gone = "unix:path=" + (dir.path() / "gone").string();
    const struct {
        const char* address;
        const char* runtime_dir;
    } rows[] = {
        {gone.c_str(), nullptr},
        {nullptr, dir.path().c_str()},  // no bus socket there
        {nullptr, nullptr},
    };
    for (const auto& row : rows) {
        // Both variables are set for each row and restored at the end of each iteration, so no row
        // leaks into the next.
        const ScopedEnv address("DBUS_SESSION_BUS_ADDRESS", row.address);
        const ScopedEnv runtime_dir("XDG_RUNTIME_DIR", row.runtime_dir);
        EXPECT_EQ(read_app_colour_preference().kind, Kind::Missing)
            << (row.address ? row.address : "no address") << ", "
            << (row.runtime_dir ? row.runtime_dir : "no runtime dir");
    }
}

// A bus socket that takes the connection and then says nothing, as a hung bus
// daemon would: the read still gives up quickly.
TEST(PortalPreferenceNoBus, HungBusDaemonDoesNotHoldUpTheRead) {
    const TempDir dir;
    const auto socket_path = (dir.path() / "hung").string();
    // The socket listens but never accepts, so a connect still completes into the backlog while
    // the client's handshake waits for a reply that never comes.
    const int listener = socket(AF_UNIX, SOCK_STREAM, 0);
    require(listener >= 0, "socket");
    sockaddr_un where{};
    where.sun_family = AF_UNIX;
    // The copy stops one byte short of the array, so the zero-initialised last byte ends the path.
    socket_path.copy(where.sun_path, sizeof(where.sun_path) - 1);
    require(bind(listener, reinterpret_cast<sockaddr*>(&where), sizeof(where)) == 0, "bind");
    require(listen(listener, 4) == 0, "listen");

    const std::string address = "unix:path=" + socket_path;
    const ScopedEnv bus_address("DBUS_SESSION_BUS_ADDRESS", address.c_str());
    const auto start = std::chrono::steady_clock::now();
    const auto reading = read_app_colour_preference();
    const auto waited = std::chrono::steady_clock::now() - start;
    // Closed only after timing, so the socket stays unanswered for the whole read.
    close(listener);
    // Any kind but a number passes here; what this test holds to is the time bound.
    EXPECT_NE(reading.kind, Kind::Number32);
    EXPECT_LT(waited, std::chrono::seconds(5)) << "a hung bus must not hang the read";
}

// With the address unset, the reader must find the bus at XDG_RUNTIME_DIR/bus, where SessionBus
// listens, and read scheme 1 as value 0.
TEST(PortalPreferenceNoBus, FallsBackToTheBusInTheRuntimeDir) {
    const TempDir dir;
    const SessionBus bus(dir.path());
    const SettingsService service(bus.address(), Answer::ReadOne, 1);
    const ScopedEnv address("DBUS_SESSION_BUS_ADDRESS", nullptr);
    const ScopedEnv runtime_dir("XDG_RUNTIME_DIR", dir.path().c_str());
    const auto reading = read_app_colour_preference();
    EXPECT_EQ(reading.kind, Kind::Number32);
    EXPECT_EQ(reading.value, 0u);
}

// No number: the preference is missing, of another type or unreadable.
TEST(PreferenceReading, PrefersDarkOnlyForTheNumberZero) {
    // Only Number32 with value 0 prefers dark; a zero carried by any other kind does not.
    const struct {
        PreferenceReading reading;
        bool dark;
    } rows[] = {
        {{Kind::Missing, 0}, false},
        {{Kind::Number32, 0}, true},
        {{Kind::Number32, 1}, false},
        {{Kind::Number32, 2}, false},
        {{Kind::Number32, 0xFFFFFFFFu}, false},
        {{Kind::OtherType, 0}, false},
        {{Kind::Error, 0}, false},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(row.reading.prefers_dark(), row.dark) << row.reading.value;
    }
}

// The first call reads scheme 1 through a live bus. The inner block then destroys the service and
// the bus, and both variables are unset, yet the second call must still give 0, so the first
// result is kept.
TEST(AppTheme, ReadsOnceAndKeepsTheTheme) {
    {
        const TempDir dir;
        const SessionBus bus(dir.path());
        const SettingsService service(bus.address(), Answer::ReadOne, 1);
        const ScopedEnv address("DBUS_SESSION_BUS_ADDRESS", bus.address().c_str());
        EXPECT_EQ(app_colour_preference().number(), 0u);
    }
    const ScopedEnv address("DBUS_SESSION_BUS_ADDRESS", nullptr);
    const ScopedEnv runtime_dir("XDG_RUNTIME_DIR", nullptr);
    EXPECT_EQ(app_colour_preference().number(), 0u);
}

}  // namespace
}  // namespace yarvo
