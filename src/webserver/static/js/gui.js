// Show-and-hide helpers of the pages: the element with the id `slave` follows
// the check box `ctl` (doOnOff: shown while ticked; doRevOnOff: hidden while ticked).
function doOnOff(ctl, slave) {
  var el = document.getElementById(slave);
  if (el) el.style.display = ctl.checked ? 'block' : 'none';
}

function doRevOnOff(ctl, slave) {
  var el = document.getElementById(slave);
  if (el) el.style.display = ctl.checked ? 'none' : 'block';
}
