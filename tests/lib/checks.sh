# Sourced by the check scripts: check WHAT COMMAND... runs the command and
# counts it as passed or failed, naming a failure; the script ends by
# reporting $passed and $failed.
passed=0
failed=0
check() {
  local what=$1
  shift
  if "$@"; then
    passed=$((passed + 1))
  else
    failed=$((failed + 1))
    echo "FAILED: $what"
  fi
}
