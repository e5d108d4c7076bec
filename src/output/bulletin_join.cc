// Opens every piece before the destination is created, then streams them in
// order and puts the new bulletin in place in one step.
#include "output/bulletin_join.h"

#include <memory>
#include <optional>

#include "output/problem_line.h"
#include "output/stream_copy.h"
#include "platform/failure.h"

namespace feastel {
namespace {

struct OpenPiece {
  JoinPiece::Kind kind;
  std::unique_ptr<InputFile> file;
};

// The piece opened, or nothing with its problem added. Screens are looked
// up ignoring case, the way the board itself finds its files.
std::optional<OpenPiece> Open(Files& files, const JoinPiece& piece,
                              std::vector<std::string>& problems) {
  std::string path = piece.path;
  try {
    if (piece.kind == JoinPiece::Kind::kScreen) {
      std::optional<std::string> found = files.FindIgnoringCase(piece.path);
      if (!found) {
        problems.push_back(MissingScreenLine(piece.path));
        return std::nullopt;
      }
      path = *found;
    }
    return OpenPiece{piece.kind, files.OpenForReading(path)};
  } catch (const RunFailure& failure) {
    problems.push_back(FailureLine("read", path, failure));
    return std::nullopt;
  }
}

void Write(Files& files, const std::string& destination,
           std::vector<OpenPiece>& pieces) {
  std::unique_ptr<OutputFile> out = files.CreateReplacing(destination);
  for (OpenPiece& piece : pieces) {
    if (piece.kind == JoinPiece::Kind::kScreen) {
      CopyScreen(*piece.file, *out);
    } else {
      CopyWhole(*piece.file, *out);
    }
  }
  out->Commit();
}

}  // namespace

std::vector<std::string> JoinBulletin(Files& files, const BulletinJoin& join) {
  std::vector<std::string> problems;
  std::vector<OpenPiece> pieces;
  for (const JoinPiece& piece : join.pieces) {
    if (auto opened = Open(files, piece, problems)) {
      pieces.push_back(std::move(*opened));
    }
  }
  try {
    Write(files, join.destination, pieces);
  } catch (const RunFailure& failure) {
    problems.push_back(FailureLine("write", join.destination, failure));
  }
  return problems;
}

}  // namespace feastel
