#pragma once
#include <string>

namespace lumenar {

class ICompetition;
class ILog;
class IPay;
class IServerData;
class ITav;

/// Picks each service's editor or device implementation, once for the process.
class ServerLibControl {
public:
    static IPay& getPay();
    static ICompetition& getCompetition();
    static IServerData& getServerData();
    static ILog& getLog();
    static ITav& getTav();
};

struct ServerLib_Version {
    int version = 0;
    std::string channel;
    std::string desc;
    int engineMarker = 0;
};

}  // namespace lumenar
