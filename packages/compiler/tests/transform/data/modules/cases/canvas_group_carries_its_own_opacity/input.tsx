<canvasgroup className="opacity-50"><textlabel Text="x" /></canvasgroup>;
