package com.example.plinkoro;

final class GameActivity {
  static {
    System.loadLibrary("plinkoro");
  }

  static native void addstars(int count);

  static native void packagepresent(String packageName);

  static void shareIntent(String text) { Calls.note("shareIntent", text, text.length()); }

  /** Credits 2 stars `times` times and then reports a package, all on a new thread. */
  static void rewardFromAnotherThread(int times, String packageName) {
    new Thread(() -> {
      for (int i = 0; i < times; i++) addstars(2);
      packagepresent(null);
      packagepresent(packageName);
    }).start();
  }
}
