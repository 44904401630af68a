#pragma once

#include <string>

#include "stream/Stream.h"
#include "world/WorldForward.h"

namespace Zandrel::Util {
class BinaryWriter;
}

namespace Zandrel::Vantora::Stream {

class SaveData;

// Writes save files: the header, then the seven lists, in the layout the
// save loader reads.
class SaveDataWriter : public Stream {
public:
    SaveDataWriter() = default;
    ~SaveDataWriter();

    // Writes into a temporary file beside the target and renames it over the
    // target only when every byte was written, reached the disk and the file
    // closed cleanly; the folder is flushed after the rename, so a power loss
    // leaves the earlier save or the new one.
    // False on any failure; an earlier save at the path then stays as it was.
    // The folder is created when it is missing.
    bool write(const std::string& path, SaveData* header, DatabasePipe* pipe);

    // The section writers write at the end of the file being written; each
    // reports whether the writes so far have succeeded.
    bool writeSaveDataHeader(SaveData* header);
    bool writeNationContainer(Nation::NationDatabase* database);
    bool writeHumanContainer(Human::HumanDatabase* database);
    bool writeCastleContainer(Castle::CastleDatabase* database);
    bool writeCastlePathwayToSaveData(CastlePathway::CastlePathwayDatabase* database);
    bool writeDiplomacy(Diplomacy::DiplomacyDatabase* database);
    bool writeCountry(Country::CountryDatabase* database);
    bool writeFaction(Faction::FactionDatabase* database);

private:
    bool ok() const;

    Util::BinaryWriter* writer = nullptr;
};

}  // namespace Zandrel::Vantora::Stream
