/* Preloaded into a program under test: logs its fsync and rename calls, and
   can stop the process (SIGSTOP) at its Nth call among them and its writes.
   FEASTEL_SHIM_LOG: file the calls are appended to, one a line:
     "fsync PATH" (the path the descriptor was opened as), "rename FROM TO".
   FEASTEL_SHIM_STOP_AT: N; the process stops itself before the Nth call of
     write, fsync or rename, so that a test can signal it at that point.
   FEASTEL_SHIM_STOP_AT_FSYNC: N; the same before the Nth fsync. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <fcntl.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/syscall.h>
#include <unistd.h>

static long calls_seen;
static long fsyncs_seen;

/* Stops the process when the count of calls reaches `setting`'s number. */
static void StopAtCount(const char* setting, long* seen) {
  const char* stop_at = getenv(setting);
  if (stop_at != NULL && ++*seen == atol(stop_at)) raise(SIGSTOP);
}

static void StopIfDue(void) {
  StopAtCount("FEASTEL_SHIM_STOP_AT", &calls_seen);
}

/* Appends one line to the log with raw system calls, which nothing here
   intercepts. */
static void Log(const char* what, const char* first, const char* second) {
  const char* log_path = getenv("FEASTEL_SHIM_LOG");
  if (log_path == NULL) return;
  char line[8300];
  int length = snprintf(line, sizeof line, "%s %s%s%s\n", what, first,
                        second ? " " : "", second ? second : "");
  if (length < 0 || (size_t)length >= sizeof line) return;
  int fd = (int)syscall(SYS_openat, AT_FDCWD, log_path,
                        O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
  if (fd < 0) return;
  syscall(SYS_write, fd, line, (size_t)length);
  syscall(SYS_close, fd);
}

ssize_t write(int fd, const void* buffer, size_t size) {
  static ssize_t (*real_write)(int, const void*, size_t);
  if (real_write == NULL) *(void**)(&real_write) = dlsym(RTLD_NEXT, "write");
  StopIfDue();
  return real_write(fd, buffer, size);
}

int fsync(int fd) {
  static int (*real_fsync)(int);
  if (real_fsync == NULL) *(void**)(&real_fsync) = dlsym(RTLD_NEXT, "fsync");
  StopIfDue();
  StopAtCount("FEASTEL_SHIM_STOP_AT_FSYNC", &fsyncs_seen);
  char link[64];
  char path[4097];
  snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
  ssize_t length = readlink(link, path, sizeof path - 1);
  path[length < 0 ? 0 : length] = '\0';
  int result = real_fsync(fd);
  if (result == 0) Log("fsync", path, NULL);
  return result;
}

int rename(const char* from, const char* to) {
  static int (*real_rename)(const char*, const char*);
  if (real_rename == NULL) *(void**)(&real_rename) = dlsym(RTLD_NEXT, "rename");
  StopIfDue();
  int result = real_rename(from, to);
  if (result == 0) Log("rename", from, to);
  return result;
}
