// Opens every piece before the destination is created, then streams them in
// order and puts the new bulletin in place in one step.
#include "output/bulletin_join.h"

#include <memory>
#include <optional>

#include "output/problem_line.h"
#include "output/stream_copy.h"
#include "platform/device_names.h"
#include "platform/failure.h"
#include "platform/files.h"

namespace feastel {
namespace {

struct OpenPiece {
  JoinPiece::Kind kind;
  std::string path;  // the file found, as shown to the operator
  std::unique_ptr<InputFile> file;
};

// A failure while a piece is read, told apart from one of the destination.
struct PieceFailure {
  std::string path;
  RunFailure failure;
};

// The piece opened, nothing for a missing screen (its problem added), or a
// PieceFailure for one that exists but cannot be read. Screens are looked
// up ignoring case, the way the board itself finds its files.
std::optional<OpenPiece> Open(Files& files, const JoinPiece& piece,
                              std::vector<std::string>& problems) {
  std::string path = piece.path;
  try {
    if (piece.kind == JoinPiece::Kind::kScreen) {
      // Never opened, on any system: on Windows it is a device.
      if (std::optional<std::string> device =
              DeviceNamed(LastComponent(piece.path))) {
        problems.push_back("Screen " + piece.path +
                           " not read: its code names the Windows device " +
                           *device);
        return std::nullopt;
      }
      std::optional<std::string> found = files.FindIgnoringCase(piece.path);
      if (!found) {
        problems.push_back(MissingScreenLine(piece.path));
        return std::nullopt;
      }
      path = *found;
    }
    return OpenPiece{piece.kind, path, files.OpenForReading(path)};
  } catch (const RunFailure& failure) {
    if (IsStop(failure)) throw;
    throw PieceFailure{path, failure};
  }
}

// Reads a piece, turning its read failures into PieceFailure.
class PieceReader : public InputFile {
 public:
  explicit PieceReader(OpenPiece& piece) : piece_(piece) {}
  std::size_t Read(char* buffer, std::size_t size) override {
    try {
      return piece_.file->Read(buffer, size);
    } catch (const RunFailure& failure) {
      if (IsStop(failure)) throw;
      throw PieceFailure{piece_.path, failure};
    }
  }

 private:
  OpenPiece& piece_;
};

void Copy(OpenPiece& piece, OutputFile& out) {
  PieceReader in(piece);
  if (piece.kind == JoinPiece::Kind::kScreen) {
    CopyScreen(in, out);
  } else {
    CopyWhole(in, out);
  }
}

void Write(Files& files, const std::string& destination,
           std::vector<OpenPiece>& pieces) {
  std::unique_ptr<OutputFile> out = files.CreateReplacing(destination);
  for (OpenPiece& piece : pieces) Copy(piece, *out);
  out->Commit();
}

}  // namespace

std::vector<std::string> JoinBulletin(Files& files, const BulletinJoin& join) {
  std::vector<std::string> problems;
  try {
    std::vector<OpenPiece> pieces;
    for (const JoinPiece& piece : join.pieces) {
      if (auto opened = Open(files, piece, problems)) {
        pieces.push_back(std::move(*opened));
      }
    }
    Write(files, join.destination, pieces);
  } catch (const PieceFailure& piece) {
    // A screen that exists but cannot be read: the old bulletin stays.
    problems.push_back(FailureLine("read", piece.path, piece.failure));
  } catch (const RunFailure& failure) {
    if (IsStop(failure)) throw;
    problems.push_back(FailureLine("write", join.destination, failure));
  }
  return problems;
}

}  // namespace feastel
