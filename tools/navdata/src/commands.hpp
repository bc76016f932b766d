// The commands of corvella-navdata. Each returns the exit status: 0 done, 1 refused or failed
// (the reason on standard error), 2 wrong arguments (UsageError).
#pragma once

namespace navdata {

int runImport(int argc, char** argv);
int runBuild(int argc, char** argv);
int runUpdate(int argc, char** argv);
int runCheck(int argc, char** argv);
int runInfo(int argc, char** argv);

} // namespace navdata
