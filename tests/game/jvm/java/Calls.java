package com.example.plinkoro;

import java.util.Arrays;

/** Notes what the native side has called, one line a call. */
final class Calls {
  private static final StringBuilder lines = new StringBuilder();

  static synchronized void note(String method, Object... arguments) {
    lines.append(method).append(Arrays.toString(arguments)).append('\n');
  }

  static synchronized String take() {
    String taken = lines.toString();
    lines.setLength(0);
    return taken;
  }
}
