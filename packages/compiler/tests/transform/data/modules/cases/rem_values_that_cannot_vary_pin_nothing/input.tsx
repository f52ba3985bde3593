<surfacegui><Card /><frame className="hover:p-4" /></surfacegui>;
