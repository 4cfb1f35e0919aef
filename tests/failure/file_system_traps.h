#pragma once

#include <fcntl.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/mount.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <filesystem>
#include <string>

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

inline int OpenDescriptorCount() {
  int count = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) ++count;
  return count;
}

}  // namespace tolvane
