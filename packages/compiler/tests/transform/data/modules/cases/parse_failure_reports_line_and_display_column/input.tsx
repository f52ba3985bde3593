const a = 1;
	中 = = 2;
