/* The least a program must do for a countdown day, as a yardstick for
   feastel: read the 31 lines of FEASTEL.CFG and replace three bulletins.
   Usage: minimal ANSI_BYTES ASCII_BYTES RIP_BYTES (run in the board's
   directory). Each bulletin is written to a temporary file beside its
   destination, synced, closed, renamed over it, and the directory synced,
   exactly the steps feastel takes. */
#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

#define LINES 31
#define LINE_MAX_BYTES 4096

static char lines[LINES][LINE_MAX_BYTES];

static void fail(const char *what) {
  perror(what);
  exit(1);
}

static void read_config(void) {
  FILE *cfg = fopen("FEASTEL.CFG", "r");
  if (cfg == NULL) fail("FEASTEL.CFG");
  for (int i = 0; i < LINES; ++i) {
    if (fgets(lines[i], LINE_MAX_BYTES, cfg) == NULL) fail("FEASTEL.CFG");
    lines[i][strcspn(lines[i], "\r\n")] = '\0';
    for (char *c = lines[i]; *c != '\0'; ++c) {
      if (*c == '\\') *c = '/';
    }
  }
  fclose(cfg);
}

static void replace(const char *path, size_t size) {
  char temp[LINE_MAX_BYTES + 32];
  char dir[LINE_MAX_BYTES];
  const char *slash = strrchr(path, '/');
  if (slash == NULL) {
    strcpy(dir, ".");
  } else {
    memcpy(dir, path, (size_t)(slash - path));
    dir[slash - path] = '\0';
  }
  snprintf(temp, sizeof temp, "%s/.minimal-%d.tmp", dir, (int)getpid());

  static char bytes[1 << 16];
  if (size > sizeof bytes) size = sizeof bytes;
  memset(bytes, '=', size);

  int fd = open(temp, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  if (fd < 0) fail(temp);
  if (write(fd, bytes, size) != (ssize_t)size) fail(temp);
  if (fsync(fd) != 0) fail(temp);
  if (close(fd) != 0) fail(temp);
  if (rename(temp, path) != 0) fail(path);
  int dfd = open(dir, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dfd >= 0) {
    fsync(dfd);
    close(dfd);
  }
}

int main(int argc, char **argv) {
  if (argc != 4) {
    fprintf(stderr, "usage: minimal ANSI_BYTES ASCII_BYTES RIP_BYTES\n");
    return 2;
  }
  read_config();
  replace(lines[2], strtoul(argv[1], NULL, 10));
  replace(lines[3], strtoul(argv[2], NULL, 10));
  replace(lines[1], strtoul(argv[3], NULL, 10));
  fputs("Done!\n", stdout);
  return 0;
}
