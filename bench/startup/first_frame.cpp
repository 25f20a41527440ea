// SPDX-License-Identifier: GPL-3.0-or-later
// Times a program's first window from outside, as the X server sees it:
//   first_frame [--quiet MS] [--rss-after MS] PROGRAM [ARGS...]
// starts PROGRAM, and prints one line of tab-separated fields:
//   map_ms  paint_ms  damage_events  hwm_kib
// map_ms is when the first top-level window's MapNotify arrived, paint_ms the last DAMAGE
// event of its first frame, both from the moment before the program was started. The frame
// counts as settled once the window has had no damage for --quiet ms (default 400). hwm_kib
// is the program's VmHWM, read --rss-after ms (default 1000) after that last paint. The
// program is then terminated.
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <unordered_map>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

double MsSince(Clock::time_point start, Clock::time_point at) {
  return std::chrono::duration<double, std::milli>(at - start).count();
}

[[noreturn]] void Fail(const char* what) {
  std::fprintf(stderr, "first_frame: %s\n", what);
  std::exit(2);
}

std::optional<long> VmHwmKib(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind("VmHWM:", 0) == 0) {
      return std::strtol(line.c_str() + 6, nullptr, 10);
    }
  }
  return std::nullopt;
}

struct FreeDeleter {
  void operator()(void* p) const { std::free(p); }
};
template <typename T>
using XcbReply = std::unique_ptr<T, FreeDeleter>;

}  // namespace

int main(int argc, char* argv[]) {
  int quietMs = 400;
  int rssAfterMs = 1000;
  int arg = 1;
  for (; arg + 1 < argc && argv[arg][0] == '-'; arg += 2) {
    if (std::strcmp(argv[arg], "--quiet") == 0) {
      quietMs = std::atoi(argv[arg + 1]);
    } else if (std::strcmp(argv[arg], "--rss-after") == 0) {
      rssAfterMs = std::atoi(argv[arg + 1]);
    } else {
      Fail("unknown option");
    }
  }
  if (arg >= argc) {
    Fail("usage: first_frame [--quiet MS] [--rss-after MS] PROGRAM [ARGS...]");
  }

  xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
  if (xcb_connection_has_error(connection) != 0) {
    Fail("cannot connect to the X server");
  }
  const xcb_query_extension_reply_t* damageExtension =
      xcb_get_extension_data(connection, &xcb_damage_id);
  if (damageExtension == nullptr || damageExtension->present == 0) {
    Fail("the X server has no DAMAGE extension");
  }
  // The extension refuses requests from a client that has not asked for its version.
  XcbReply<xcb_damage_query_version_reply_t> version(xcb_damage_query_version_reply(
      connection, xcb_damage_query_version(connection, 1, 1), nullptr));
  if (!version) {
    Fail("DAMAGE version query failed");
  }
  const std::uint8_t damageNotify = damageExtension->first_event + XCB_DAMAGE_NOTIFY;

  xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
  const std::uint32_t rootEvents = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
  xcb_change_window_attributes(connection, screen->root, XCB_CW_EVENT_MASK, &rootEvents);
  // A pointer resting on the new window would bring up a tooltip and focus changes.
  xcb_warp_pointer(connection, XCB_NONE, screen->root, 0, 0, 0, 0,
                   static_cast<std::int16_t>(screen->width_in_pixels - 1),
                   static_cast<std::int16_t>(screen->height_in_pixels - 1));
  XcbReply<xcb_get_input_focus_reply_t> synced(
      xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));

  const Clock::time_point start = Clock::now();
  pid_t pid = 0;
  if (posix_spawn(&pid, argv[arg], nullptr, nullptr, &argv[arg], environ) != 0) {
    Fail("cannot start the program");
  }

  // Damage is tracked from each top-level window's creation, so no paint can slip in
  // between its map and the tracking.
  std::unordered_map<xcb_window_t, xcb_damage_damage_t> tracked;
  xcb_window_t target = XCB_NONE;
  std::optional<Clock::time_point> mapped;
  std::optional<Clock::time_point> lastDamage;
  int damageEvents = 0;
  const Clock::time_point giveUp = start + std::chrono::seconds(20);

  for (;;) {
    const Clock::time_point now = Clock::now();
    if (lastDamage && now - *lastDamage >= std::chrono::milliseconds(quietMs)) {
      break;
    }
    if (now >= giveUp) {
      kill(pid, SIGKILL);
      waitpid(pid, nullptr, 0);
      Fail(mapped ? "the window never painted" : "no window was mapped");
    }
    int status = 0;
    if (waitpid(pid, &status, WNOHANG) == pid) {
      Fail("the program ended before its first frame settled");
    }
    const Clock::time_point deadline = lastDamage ? *lastDamage + std::chrono::milliseconds(quietMs)
                                                  : now + std::chrono::milliseconds(50);
    const auto wait = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - now).count();
    pollfd fd{xcb_get_file_descriptor(connection), POLLIN, 0};
    poll(&fd, 1, static_cast<int>(wait < 1 ? 1 : wait));

    while (xcb_generic_event_t* event = xcb_poll_for_event(connection)) {
      const Clock::time_point at = Clock::now();
      const std::uint8_t type = event->response_type & 0x7FU;
      if (type == XCB_CREATE_NOTIFY) {
        const auto* created = reinterpret_cast<xcb_create_notify_event_t*>(event);
        if (created->parent == screen->root && tracked.count(created->window) == 0) {
          const xcb_damage_damage_t damage = xcb_generate_id(connection);
          xcb_damage_create(connection, damage, created->window,
                            XCB_DAMAGE_REPORT_LEVEL_RAW_RECTANGLES);
          tracked.emplace(created->window, damage);
          xcb_flush(connection);
        }
      } else if (type == XCB_MAP_NOTIFY) {
        const auto* map = reinterpret_cast<xcb_map_notify_event_t*>(event);
        if (!mapped && map->event == screen->root && map->override_redirect == 0 &&
            tracked.count(map->window) != 0) {
          target = map->window;
          mapped = at;
        }
      } else if (type == damageNotify) {
        const auto* damage = reinterpret_cast<xcb_damage_notify_event_t*>(event);
        if (mapped && damage->drawable == target) {
          lastDamage = at;
          ++damageEvents;
        }
      }
      std::free(event);
    }
    if (xcb_connection_has_error(connection) != 0) {
      Fail("lost the X connection");
    }
  }

  std::this_thread::sleep_until(*lastDamage + std::chrono::milliseconds(rssAfterMs));
  const std::optional<long> hwm = VmHwmKib(pid);
  kill(pid, SIGTERM);
  waitpid(pid, nullptr, 0);
  xcb_disconnect(connection);
  if (!hwm) {
    Fail("cannot read VmHWM");
  }
  std::printf("%.2f\t%.2f\t%d\t%ld\n", MsSince(start, *mapped), MsSince(start, *lastDamage),
              damageEvents, *hwm);
  return 0;
}
