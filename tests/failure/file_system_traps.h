#pragma once

#include <fcntl.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <filesystem>
#include <future>
#include <string>
#include <thread>

namespace tolvane {

namespace detail {

inline bool WriteProcFile(const char* path, const std::string& text) {
  const int fd = ::open(path, O_WRONLY | O_CLOEXEC);
  if (fd < 0) return false;
  const bool written = ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
  ::close(fd);
  return written;
}

}  // namespace detail

// Moves this process into a mount namespace of its own whose mounts never reach the rest of the
// machine and vanish when the process ends: as the superuser directly, otherwise as the root of
// a user namespace of its own. False when the machine allows neither.
inline bool EnterPrivateMountNamespace() {
  static const bool entered = [] {
    if (::unshare(CLONE_NEWNS) != 0) {
      const std::string uid = std::to_string(::geteuid());
      const std::string gid = std::to_string(::getegid());
      if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) return false;
      detail::WriteProcFile("/proc/self/setgroups", "deny");
      if (!detail::WriteProcFile("/proc/self/uid_map", "0 " + uid + " 1") ||
          !detail::WriteProcFile("/proc/self/gid_map", "0 " + gid + " 1"))
        return false;
    }
    return ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
  }();
  return entered;
}

// A small memory file system on `directory`, with mount options such as "size=64k" (its room)
// or "nr_inodes=2" (how many files it can hold, its root directory counted).
inline bool MountScratchFileSystem(const std::string& directory, const std::string& options) {
  return ::mount("tmpfs", directory.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, options.c_str()) == 0;
}

inline bool RemountReadOnly(const std::string& directory) {
  return ::mount(nullptr, directory.c_str(), nullptr, MS_REMOUNT | MS_RDONLY | MS_NOSUID | MS_NODEV, nullptr) == 0;
}

// From here on every fsync of this process fails with ENOSPC, as it does on a file system that
// finds out only when the data is forced out that it has no room for it (a network or thinly
// provisioned disk). The filter cannot be lifted again: only a child process should install it.
inline bool RefuseFsyncAsDiskFull() {
  sock_filter filter[] = {
      BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
      BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __NR_fsync, 0, 1),
      BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | (ENOSPC & SECCOMP_RET_DATA)),
      BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
  };
  sock_fprog program{static_cast<unsigned short>(std::size(filter)), filter};
  return ::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0 &&
         ::syscall(SYS_seccomp, SECCOMP_SET_MODE_FILTER, 0, &program) == 0;
}

// The calls on a directory that the trap below can refuse.
enum class DirectoryCall { Open, Sync, Close };

namespace detail {

inline bool SameFile(const struct stat& a, const struct stat& b) {
  return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// Whether a trapped call acts on `directory`. The call is one of this very process, so its
// descriptor and its path are this process's own and can be looked at directly.
inline bool ActsOn(const seccomp_data& call, const struct stat& directory) {
  struct stat info {};
  if (call.nr == __NR_openat) {
    const auto* path = reinterpret_cast<const char*>(call.args[1]);
    return ::fstatat(static_cast<int>(call.args[0]), path, &info, 0) == 0 && SameFile(info, directory);
  }
  return ::fstat(static_cast<int>(call.args[0]), &info) == 0 && SameFile(info, directory);
}

}  // namespace detail

// From here on every `call` of this thread (and of the threads it starts) on `directory` fails
// with `error`, as on a disk that breaks down just then; the same call on anything else goes
// through. A refused close still closes the descriptor, as the system's own close does when it
// reports an error. A thread of its own answers the trapped calls; like the filter above, the
// trap cannot be lifted again, so only a child process should install it.
inline bool RefuseOnDirectory(const std::string& directory, DirectoryCall call, int error) {
  struct stat target {};
  if (::stat(directory.c_str(), &target) != 0 || !S_ISDIR(target.st_mode)) return false;
  const unsigned trapped = call == DirectoryCall::Open   ? __NR_openat
                           : call == DirectoryCall::Sync ? __NR_fsync
                                                         : __NR_close;

  // The answering thread is started before the filter exists, so that its own calls pass freely.
  std::promise<int> listenerPromise;
  std::thread([listener = listenerPromise.get_future(), target, call, error]() mutable {
    const int fd = listener.get();
    if (fd < 0) return;
    while (true) {
      seccomp_notif request{};
      if (::ioctl(fd, SECCOMP_IOCTL_NOTIF_RECV, &request) != 0) {
        if (errno == EINTR || errno == ENOENT) continue;
        return;
      }
      seccomp_notif_resp response{};
      response.id = request.id;
      if (detail::ActsOn(request.data, target)) {
        if (call == DirectoryCall::Close) ::close(static_cast<int>(request.data.args[0]));
        response.error = -error;
      } else {
        response.flags = SECCOMP_USER_NOTIF_FLAG_CONTINUE;
      }
      ::ioctl(fd, SECCOMP_IOCTL_NOTIF_SEND, &response);
    }
  }).detach();

  sock_filter filter[] = {
      BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
      BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, trapped, 0, 1),
      BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_USER_NOTIF),
      BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
  };
  sock_fprog program{static_cast<unsigned short>(std::size(filter)), filter};
  const int listener = ::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0
                           ? static_cast<int>(::syscall(SYS_seccomp, SECCOMP_SET_MODE_FILTER,
                                                        SECCOMP_FILTER_FLAG_NEW_LISTENER, &program))
                           : -1;
  listenerPromise.set_value(listener);
  return listener >= 0;
}

inline int OpenDescriptorCount() {
  int count = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) ++count;
  return count;
}

}  // namespace tolvane
