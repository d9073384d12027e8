#pragma once
// What the catalogue asks of the run's package-manager configurator when the
// set of product sources changed during the run: configure the package
// manager again for the current sources.  The configurators implement it.

class SourcesReconfigurer {
 public:
  virtual ~SourcesReconfigurer() = default;
  virtual void doReconfigureSystem() = 0;
};
