#pragma once

// What the scenario and save targets do with every world that loads: write
// it as a save, read that back and write it again (the two files must be the
// same bytes), then run one month of the rules and the neighbour, route and
// succession queries on it, and check that the world the rules leave is
// still a save the game can read.

#include <algorithm>
#include <string>
#include <vector>

#include "Scratch.h"
#include "eng/core/Ref.h"
#include "lib/LangUtil.h"
#include "lib/Utility.h"
#include "rules/HumanUtil.h"
#include "rules/NationUtil.h"
#include "stream/SaveDataLoader.h"
#include "stream/SaveDataWriter.h"
#include "world/Castle.h"
#include "world/CastleDatabase.h"
#include "world/CastlePathwayDatabase.h"
#include "world/DatabasePipe.h"
#include "world/HumanDatabase.h"
#include "world/Nation.h"
#include "world/NationDatabase.h"
#include "world/PlayerAttribute.h"
#include "world/SaveData.h"

namespace fuzzsupport {

namespace V = Zandrel::Vantora;

// The name tables of the persons and relations, and the nation-name template
// of the succession, come from the packaged language file.
inline void openLanguage() {
    static const bool opened = Zandrel::Lib::LangUtil::openStringLanguageFile(
        std::string(VANTORA_SOURCE_ASSETS) + "/Lng/jp.json");
    if (!opened) fault("the packaged language file does not open");
}

inline bool readSave(const std::string& path, V::Stream::SaveData* header, V::DatabasePipe* pipe) {
    V::Stream::SaveDataLoader loader;
    return loader.load(path, header, pipe->getCastleDatabase(), pipe->getNationDatabase(),
                       pipe->getHumanDatabase(), pipe->getCastlePathwayDatabase(),
                       pipe->getFactionDatabase(), pipe->getCountryDatabase(),
                       pipe->getDiplomacyDatabase());
}

inline std::vector<unsigned char> writeSave(const std::string& name, V::Stream::SaveData* header,
                                            V::DatabasePipe* pipe) {
    const std::string path = Scratch::instance().file(name);
    if (!pipe->getSaveDataWriter()->write(path, header, pipe))
        fault("the save writer failed on a world that loaded");
    return Scratch::read(path);
}

inline void runMonthAndQueries(V::DatabasePipe* pipe, const V::Stream::SaveData& header) {
    using V::Human::HumanUtil;
    using V::Nation::NationUtil;
    Zandrel::Util::Utility::resetRandom();

    eng::RefPtr<V::PlayerAttribute> attribute(V::PlayerAttribute::create(pipe));
    *attribute->getSaveDataHeader() = header;
    V::Nation::NationDatabase* nations = pipe->getNationDatabase();
    V::Castle::CastleDatabase* castles = pipe->getCastleDatabase();
    V::CastlePathway::CastlePathwayDatabase* roads = pipe->getCastlePathwayDatabase();
    if (nations->getCount() > 0) attribute->setSelectNation(nations->getNation(0)->getNationID());

    NationUtil::addPoint(attribute.get(), pipe);
    NationUtil::addMoney(attribute.get(), pipe);
    NationUtil::addFood(attribute.get(), castles);
    HumanUtil::shuffleRouninn(attribute.get(), pipe);
    HumanUtil::repairHuman(pipe->getHumanDatabase());
    NationUtil::paymentOfficialpay(pipe);

    // The queries walk whole tables per call: a few calls of each cover
    // them, and keep a run at many inputs a second.
    constexpr int kQueried = 8;
    std::vector<int> ids;
    std::vector<V::Human::Human*> persons;
    for (int i = 0; i < std::min(kQueried, nations->getCount()); ++i) {
        const int id = nations->getNation(static_cast<unsigned>(i))->getNationID();
        NationUtil::createListNeighborhoodNationID(pipe, &ids, id);
        NationUtil::getNationRank(pipe, id);
        NationUtil::getMoney(attribute.get(), pipe, id);
        NationUtil::getHeadHuman(pipe, id);
        HumanUtil::getOfficialPayTotal(pipe, id);
        HumanUtil::createListFromNationID(pipe, &persons, id, false);
    }
    for (int i = 0; i < std::min(kQueried, castles->getCount()); ++i) {
        const V::Castle::Castle* castle = castles->getCastle(static_cast<unsigned>(i));
        ids.clear();
        roads->createNeighboringCastleIDList(&ids, castle->getCastleID());
        // Routes from the first castle and to the last one.
        roads->clearCache();
        roads->generateCost(castles, castles->getCastle(0)->getCastleID(), castle->getCastleID());
        roads->clearCache();
        roads->generateCost(
            castles, castle->getCastleID(),
            castles->getCastle(static_cast<unsigned>(castles->getCount() - 1))->getCastleID());
        HumanUtil::createHumanListByNeighborhoodCastleId(pipe->getHumanDatabase(), nations, roads,
                                                         &persons, castle->getNationID(),
                                                         castle->getCastleID());
    }
    roads->clearCache();
    // Every head steps down in turn.
    for (int i = 0; i < nations->getCount(); ++i)
        NationUtil::nextHead(pipe, nations->getNation(static_cast<unsigned>(i))->getHeadID());
}

// `pipe` holds a world that has just loaded with `header`.
inline void checkWorld(V::DatabasePipe* pipe, V::Stream::SaveData* header) {
    const std::vector<unsigned char> first = writeSave("first.vtx", header, pipe);

    eng::RefPtr<V::DatabasePipe> again(V::DatabasePipe::create());
    V::Stream::SaveData readBack;
    if (!readSave(Scratch::instance().file("first.vtx"), &readBack, again.get()))
        fault("a save written by the game does not load");
    V::Stream::SaveData headerOnly;
    V::Stream::SaveDataLoader headerLoader;
    if (!headerLoader.loadHeaderOnly(Scratch::instance().file("first.vtx"), &headerOnly))
        fault("the header of a save written by the game does not load");
    if (writeSave("second.vtx", &readBack, again.get()) != first)
        fault("a save read back does not write back the same bytes");

    runMonthAndQueries(again.get(), readBack);
    writeSave("after.vtx", &readBack, again.get());
    eng::RefPtr<V::DatabasePipe> after(V::DatabasePipe::create());
    V::Stream::SaveData afterHeader;
    if (!readSave(Scratch::instance().file("after.vtx"), &afterHeader, after.get()))
        fault("the world after a month of the rules does not load as a save");
    eng::AutoreleasePool::instance().drain();
}

}  // namespace fuzzsupport
