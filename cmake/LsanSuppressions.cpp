// The leak reports that the sanitizer build leaves out.  The list is built
// into every program of that build instead of being read from a file, so a
// test that runs with a private /tmp (or in any other mount namespace) uses
// it too.  More can still be given in LSAN_OPTIONS.

extern "C" const char* __lsan_default_suppressions() {
  return
      // Packages stay valid for the rest of the process by design (the
      // resolver's trial copies of the repository share them), so a package
      // whose repository is gone at exit is not a leak.
      "leak:Package::createFromCache\n"
      "leak:createPackageObject\n"
      "leak:Repository::addRemoverFor\n"
      // The versions APT offers, kept or handed out for the rest of the run.
      "leak:DebianAPTConfigurator\n"
      // The package sources that make packages themselves and hand them to
      // the repository: the package metadata of a yum-style repository and
      // the installed copies of extension catalogue packages.
      "leak:SourceRepodata::doGetBrief\n"
      "leak:SourceSysKorvuExt::doGetBrief\n";
}
